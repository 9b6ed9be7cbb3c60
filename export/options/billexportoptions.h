// The bill options of the export options container: the wording of the bill
// of costs and of the documents printed with it (front, back and bundle
// sheets, schedules, rates, summaries, success fees, costs of assessment,
// enhancement and phase headings), and the layout defaults with which a new
// exported bill and each of its sections start.
//
// Not to be confused with the per-bill export choices of the same class
// name (namespace krBillExportOptions), which a bill keeps in its case file.
#pragma once

#include "core/framework/datatypes.h"
#include "core/model/partyposition.h"
#include "export/options/exportphrase.h"
#include "writers/rtftypes.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>

// The starting values of one kind of bill section, set by its data kind.
class TBillSectionDefaults : public TkrObj
{
public:
    // The data kind must be given, while the parent may be left out. Because of that default, the
    // constructor could serve as a conversion from a bare TkrDataType, and explicit prevents it:
    // passing a data kind where section defaults are expected is an error at compile time.
    explicit TBillSectionDefaults(TkrDataType DataType, TGridObject* aParent = nullptr);

    // This one needs no object, so the class record can be had before any section defaults exist.
    // ClassType below is virtual and answers through a base reference, which is how code that
    // holds only a TkrObj can tell what it has.
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The kind has a getter but no setter. It identifies what the other values belong to, so
    // settings for another kind of section belong in another object, not in this one relabelled.
    TkrDataType DataType() const { return FDataType; }

    bool DefaultShowRateClassWhereNotDefault() const { return FDefaultShowRateClassWhereNotDefault; }
    // The setters of this class either store exactly what they are given or do nothing. None of
    // them tests its value, notifies anyone or adjusts a second field, so a caller changing
    // several related defaults has to set each one itself.
    void SetDefaultShowRateClassWhereNotDefault(bool Value) { FDefaultShowRateClassWhereNotDefault = Value; }
    bool DefaultLineBetweenCategories() const { return FDefaultLineBetweenCategories; }
    void SetDefaultLineBetweenCategories(bool Value) { FDefaultLineBetweenCategories = Value; }
    TCLSIPSectionType DefaultCLSIPSection() const { return FDefaultCLSIPSection; }
    // No range test is made here. The rule that an out-of-range enumeration keeps the old value
    // belongs to LoadSettings, so a number cast to this type by a caller would be stored as it is.
    // Check such a number before casting it; the same holds for the other enumeration setters of
    // this class.
    void SetDefaultCLSIPSection(TCLSIPSectionType Value) { FDefaultCLSIPSection = Value; }
    TBillItemType DefaultClaimInColumns() const { return FDefaultClaimInColumns; }
    // Claim columns and numbering (DefaultNumbering) share the type TBillItemType but are two
    // independent choices. Both start as bitItem, and setting one leaves the other alone, so the
    // compiler will not notice if the two are mixed up in a call.
    void SetDefaultClaimInColumns(TBillItemType Value) { FDefaultClaimInColumns = Value; }
    TBillAttsClaimType DefaultClaimType() const { return FDefaultClaimType; }
    void SetDefaultClaimType(TBillAttsClaimType Value) { FDefaultClaimType = Value; }
    bool DefaultLineBeforeSummary() const { return FDefaultLineBeforeSummary; }
    void SetDefaultLineBeforeSummary(bool Value) { FDefaultLineBeforeSummary = Value; }
    TCategoryDescriptionIndex DefaultCategoryDescriptionItem() const { return FDefaultCategoryDescriptionItem; }
    // The wording of a category is chosen twice, once for the items and once for the summary, and
    // the fee earner's likewise. That makes four fields with two types between them. Setting the
    // item choice does not carry over to the summary, so a caller wanting both alike must call
    // both setters.
    void SetDefaultCategoryDescriptionItem(TCategoryDescriptionIndex Value) { FDefaultCategoryDescriptionItem = Value; }
    TFeeEarnerDescriptionIndex DefaultFeeEarnerDescriptionItem() const { return FDefaultFeeEarnerDescriptionItem; }
    void SetDefaultFeeEarnerDescriptionItem(TFeeEarnerDescriptionIndex Value)
    {
        FDefaultFeeEarnerDescriptionItem = Value;
    }
    bool DefaultShortItems() const { return FDefaultShortItems; }
    void SetDefaultShortItems(bool Value) { FDefaultShortItems = Value; }
    TCategoryDescriptionIndex DefaultCategoryDescriptionSummary() const
    {
        return FDefaultCategoryDescriptionSummary;
    }
    void SetDefaultCategoryDescriptionSummary(TCategoryDescriptionIndex Value)
    {
        FDefaultCategoryDescriptionSummary = Value;
    }
    TFeeEarnerDescriptionIndex DefaultFeeEarnerDescriptionSummary() const
    {
        return FDefaultFeeEarnerDescriptionSummary;
    }
    void SetDefaultFeeEarnerDescriptionSummary(TFeeEarnerDescriptionIndex Value)
    {
        FDefaultFeeEarnerDescriptionSummary = Value;
    }
    int32_t DefaultScheduleThreshold() const { return FDefaultScheduleThreshold; }
    // Any int32_t is accepted, negative numbers included, and nothing is clamped. A new object
    // starts with 0. Code that compares a count with the threshold must therefore cope with zero
    // and with values below it.
    void SetDefaultScheduleThreshold(int32_t Value) { FDefaultScheduleThreshold = Value; }
    TBillItemType DefaultNumbering() const { return FDefaultNumbering; }
    void SetDefaultNumbering(TBillItemType Value) { FDefaultNumbering = Value; }
    bool DefaultShowTotal() const { return FDefaultShowTotal; }
    void SetDefaultShowTotal(bool Value) { FDefaultShowTotal = Value; }
    bool DefaultSeparateEnh() const { return FDefaultSeparateEnh; }
    void SetDefaultSeparateEnh(bool Value) { FDefaultSeparateEnh = Value; }
    TBillSpacing DefaultItemSpacing() const { return FDefaultItemSpacing; }
    // Item spacing and summary spacing have the same type and the same start, bsSingle, but are
    // held apart, so the lines of a section can be spaced differently from its summary.
    void SetDefaultItemSpacing(TBillSpacing Value) { FDefaultItemSpacing = Value; }
    TBillSpacing DefaultSummarySpacing() const { return FDefaultSummarySpacing; }
    void SetDefaultSummarySpacing(TBillSpacing Value) { FDefaultSummarySpacing = Value; }
    // Kept for the settings file only.
    bool DefaultOldCLaimInColumns() const { return FDefaultOldClaimInColumns; }
    TBillShowInSchedule DefaultShowInSchedule() const { return FDefaultShowInSchedule; }
    void SetDefaultShowInSchedule(TBillShowInSchedule Value) { FDefaultShowInSchedule = Value; }
    TBillAttsSummaryType DefaultSummaryType() const { return FDefaultSummaryType; }
    void SetDefaultSummaryType(TBillAttsSummaryType Value) { FDefaultSummaryType = Value; }
    // Every new section shows the item counts of party work but that of
    // preparation, whatever was chosen before: these answer fixed values,
    // and assigning them changes nothing. Their fields are only stored.
    bool DefaultPartyAttsCount() const { return true; }
    // The answers are constants and do not look at the fields of the same names. Those fields
    // start false, so a new object holds false in FDefaultPartyLongTCCount while this getter says
    // true. Code that needs the value a new section gets must call the getter; only storing may
    // use the field.
    bool DefaultPartyLongTCCount() const { return true; }
    bool DefaultPartyLongLOCount() const { return true; }
    bool DefaultPartyLongEOCount() const { return true; }
    bool DefaultPartyLongLICount() const { return true; }
    bool DefaultPartyPrepCount() const { return false; }
    bool DefaultPartyMiscAttsCount() const { return true; }
    // The parameters are unnamed because they are ignored. Callers may keep assigning, but must
    // not expect to read the value back: after SetDefaultPartyPrepCount(true),
    // DefaultPartyPrepCount() still answers false, and after SetDefaultPartyAttsCount(false),
    // DefaultPartyAttsCount() still answers true.
    void SetDefaultPartyAttsCount(bool) {}
    void SetDefaultPartyLongTCCount(bool) {}
    void SetDefaultPartyLongLOCount(bool) {}
    void SetDefaultPartyLongEOCount(bool) {}
    void SetDefaultPartyLongLICount(bool) {}
    void SetDefaultPartyPrepCount(bool) {}
    void SetDefaultPartyMiscAttsCount(bool) {}

    // The 27 values directly in Node; a missing or unreadable one keeps its
    // value, and an enumeration out of range keeps its value too.
    void LoadSettings(TXmlNode Node);
    // The 27 values shared with LoadSettings are the fields of this class without FDataType:
    // twenty with working getters and the seven party counts. The data kind is not among them, as
    // it comes from the constructor. A new field needs handling in both methods, or it falls back
    // to its initial value at the next load into a new object.
    void SaveSettings(TXmlNode Node) const;

private:
    // The initial values below are what a section has until someone sets it or loads settings.
    // Since a missing or unreadable setting keeps the value already present, they also decide what
    // an incomplete settings node gives when it is loaded into a fresh object. Changing one
    // changes the meaning of such nodes.
    bool FDefaultShowRateClassWhereNotDefault = false;
    bool FDefaultLineBetweenCategories = false;
    TCLSIPSectionType FDefaultCLSIPSection = cisRepeat;
    TBillItemType FDefaultClaimInColumns = bitItem;
    TBillAttsClaimType FDefaultClaimType = bacAmounts;
    bool FDefaultLineBeforeSummary = false;
    TCategoryDescriptionIndex FDefaultCategoryDescriptionItem = cdiDescription1;
    TFeeEarnerDescriptionIndex FDefaultFeeEarnerDescriptionItem = fdiName;
    bool FDefaultShortItems = false;
    TCategoryDescriptionIndex FDefaultCategoryDescriptionSummary = cdiDescription1;
    TFeeEarnerDescriptionIndex FDefaultFeeEarnerDescriptionSummary = fdiName;
    int32_t FDefaultScheduleThreshold = 0;
    TBillItemType FDefaultNumbering = bitItem;
    bool FDefaultShowTotal = false;
    bool FDefaultSeparateEnh = false;
    TBillSpacing FDefaultItemSpacing = bsSingle;
    TBillSpacing FDefaultSummarySpacing = bsSingle;
    // There is a getter for this but no setter, so callers can read the old choice and cannot
    // change it. It is separate from FDefaultClaimInColumns, which has another type
    // (TBillItemType, not bool); setting that one does not update this one.
    bool FDefaultOldClaimInColumns = false;
    TBillShowInSchedule FDefaultShowInSchedule = bssNever;
    TBillAttsSummaryType FDefaultSummaryType = basCategory;
    // Unlike its neighbours this field has no initial value here, because no kind would suit every
    // section. Each constructor has to supply it; one added later that omits it would leave
    // DataType() with nothing meaningful to answer.
    TkrDataType FDataType;
    // These seven have no accessor that reaches them: the public getters answer constants and the
    // setters drop their argument. Only members of this class can read or change them. They are
    // also declared in another order than the accessors, so match them by name and not by
    // position.
    bool FDefaultPartyLongTCCount = false;
    bool FDefaultPartyLongLICount = false;
    bool FDefaultPartyLongLOCount = false;
    bool FDefaultPartyMiscAttsCount = false;
    bool FDefaultPartyLongEOCount = false;
    bool FDefaultPartyPrepCount = false;
    bool FDefaultPartyAttsCount = false;
};

// Three kinds of state meet here: phrases found by number through OwnPhraseByID, thirteen owned
// TBillSectionDefaults objects, and plain switches held as fields. BillExportOptions() hands this
// class out as a const reference, which protects only the switches: the phrase and section
// accessors are const but return non-const pointers, so their targets can still be altered. An
// object given to InstallBillExportOptions is not owned, so it must outlive its installation; put
// back the returned pointer before destroying it.
class TBillExportOptions : public TkrExportOptions
{
public:
    // A parent may be given or left out. The explicit keeps a bare TGridObject pointer from
    // turning silently into a whole new set of bill options where a const TBillExportOptions
    // reference is expected.
    explicit TBillExportOptions(TGridObject* aParent = nullptr);
    // FSections owns its objects, so they are freed along with the container. Pointers obtained
    // from Section() or the named section accessors must not be kept beyond this point.
    ~TBillExportOptions() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The own phrases
    TExportPhrase* FSVatNo() const { return OwnPhraseByID(2096); }
    // Each phrase accessor is a fixed number passed to OwnPhraseByID, and no pointer is kept here.
    // The number is the sole link between the name and the phrase: a mistyped one still compiles
    // but asks for something else. The numbers do not follow the order of declaration (this is
    // 2100, the next 2093), so never derive one accessor's number from the line above it.
    TExportPhrase* FSFundingCert() const { return OwnPhraseByID(2100); }
    TExportPhrase* FSCourt() const { return OwnPhraseByID(2093); }
    TExportPhrase* FSCaseNo() const { return OwnPhraseByID(2094); }
    TExportPhrase* FSMatterOf() const { return OwnPhraseByID(2092); }
    TExportPhrase* FSBetween() const { return OwnPhraseByID(2097); }
    TExportPhrase* FSCasePartyName() const { return OwnPhraseByID(2095); }
    TExportPhrase* FSCasePartyStatus() const { return OwnPhraseByID(2099); }
    TExportPhrase* FSCasePartyConjunction() const { return OwnPhraseByID(2091); }
    TExportPhrase* FSDescription() const { return OwnPhraseByID(2453); }
    TExportPhrase* FSCertificate() const { return OwnPhraseByID(2109); }
    TExportPhrase* FSCertificateHeading() const { return OwnPhraseByID(2105); }
    TExportPhrase* FSCertificatePAHeading() const { return OwnPhraseByID(2106); }
    TExportPhrase* FSCertificateConjunction() const { return OwnPhraseByID(2108); }
    TExportPhrase* FSCertificateSignature() const { return OwnPhraseByID(2103); }
    // The signature, the name below it and the signatory are three phrases, numbered 2103, 2499
    // and 2500. They sit together here but far apart by number, so a loop over a range of numbers
    // would not collect the certificate's wording.
    TExportPhrase* FSCertificateSignatureName() const { return OwnPhraseByID(2499); }
    TExportPhrase* FSCertificateSignatory() const { return OwnPhraseByID(2500); }
    TExportPhrase* FSCertificateCertify() const { return OwnPhraseByID(2110); }
    TExportPhrase* FSBriefDescription() const { return OwnPhraseByID(2104); }
    TExportPhrase* FSAssessmentAuthorities() const { return OwnPhraseByID(2458); }
    TExportPhrase* FSPayingPartiesCLSIPConjunction() const { return OwnPhraseByID(2457); }
    // The paying parties have one wording for IP (2456), one for CLS (2501) and a conjunction
    // between the two (2457). The conjunction is a phrase of its own, so joining words belong
    // there and not at the end of either party wording.
    TExportPhrase* FSPayingPartiesIP() const { return OwnPhraseByID(2456); }
    TExportPhrase* FSPayingPartiesCLS() const { return OwnPhraseByID(2501); }
    TExportPhrase* FSAssessmentBasis() const { return OwnPhraseByID(2455); }
    TExportPhrase* FSReceivingParties() const { return OwnPhraseByID(2454); }
    // The solicitor's details as a whole have a phrase (2372) besides those for name, address, DX,
    // telephone, fax, e-mail, web and reference. Editing a single line's phrase does not rewrite
    // the phrase for the whole, nor the reverse.
    TExportPhrase* FSSolicitorDetails() const { return OwnPhraseByID(2372); }
    TExportPhrase* FSSolicitorName() const { return OwnPhraseByID(2120); }
    TExportPhrase* FSSolicitorAddress() const { return OwnPhraseByID(2121); }
    TExportPhrase* FSSolicitorDX() const { return OwnPhraseByID(2369); }
    TExportPhrase* FSSolicitorTel() const { return OwnPhraseByID(2370); }
    TExportPhrase* FSSolicitorFax() const { return OwnPhraseByID(2373); }
    TExportPhrase* FSSolicitorEmail() const { return OwnPhraseByID(2374); }
    TExportPhrase* FSSolicitorWeb() const { return OwnPhraseByID(2375); }
    TExportPhrase* FSSolicitorRef() const { return OwnPhraseByID(2371); }
    TExportPhrase* FSDraftsmanRef() const { return OwnPhraseByID(2125); }
    TExportPhrase* FSBundleDescription() const { return OwnPhraseByID(2367); }
    TExportPhrase* FSBundleDraftsmanName() const { return OwnPhraseByID(2319); }
    TExportPhrase* FSBundleDraftsmanDescription() const { return OwnPhraseByID(2302); }
    // The narrative and the enhancement justification exist once for the bill and once for a part:
    // 2280 and 2279 here, 2277 and 2278 under PartNarrative and PartEnhancementJustification. The
    // pairs run in opposite directions, so there is no common step from the bill's number to the
    // part's.
    TExportPhrase* Narrative() const { return OwnPhraseByID(2280); }
    TExportPhrase* EnhancementJustification() const { return OwnPhraseByID(2279); }
    TExportPhrase* PostNarrative() const { return OwnPhraseByID(2282); }
    TExportPhrase* DefaultCategoryDesc() const { return OwnPhraseByID(2347); }
    TExportPhrase* PartHeading() const { return OwnPhraseByID(2403); }
    TExportPhrase* PartDefaultCategory() const { return OwnPhraseByID(2346); }
    TExportPhrase* PartNarrative() const { return OwnPhraseByID(2277); }
    TExportPhrase* PartEnhancementJustification() const { return OwnPhraseByID(2278); }
    // The six tag styles run from 2169 to 2174 without a gap, in the order declared. Each is a
    // phrase of its own, so a change to the lower-case roman form does not reach the upper-case
    // one.
    TExportPhrase* DocsTagRomanLower() const { return OwnPhraseByID(2169); }
    TExportPhrase* DocsTagRomanUpper() const { return OwnPhraseByID(2170); }
    TExportPhrase* DocsTagNumeric() const { return OwnPhraseByID(2171); }
    TExportPhrase* DocsTagAlphaLower() const { return OwnPhraseByID(2172); }
    TExportPhrase* DocsTagAlphaUpper() const { return OwnPhraseByID(2173); }
    TExportPhrase* DocsTagAlphaMixed() const { return OwnPhraseByID(2174); }
    TExportPhrase* WorkDoneHeading() const { return OwnPhraseByID(2005); }
    TExportPhrase* WorkDoneSubHeading() const { return OwnPhraseByID(2330); }
    TExportPhrase* WorkDoneTotal() const { return OwnPhraseByID(2024); }
    TExportPhrase* WorkDoneAmount() const { return OwnPhraseByID(2025); }
    TExportPhrase* DisbursementItem() const { return OwnPhraseByID(2390); }
    TExportPhrase* DisbursementsHeading() const { return OwnPhraseByID(2019); }
    TExportPhrase* DisbursementsSubHeading() const { return OwnPhraseByID(2336); }
    TExportPhrase* ScheduleReference() const { return OwnPhraseByID(2020); }
    TExportPhrase* ScheduleTitle() const { return OwnPhraseByID(2344); }
    // The capital E in the middle is part of the name and callers must spell it so. This is phrase
    // 2021 and differs from ScheduleTitle, 2344; the two are separate wordings, as is the
    // reference, 2020.
    TExportPhrase* ScheduleHEading() const { return OwnPhraseByID(2021); }
    TExportPhrase* ScheduleDate() const { return OwnPhraseByID(2180); }
    TExportPhrase* ScheduleDesc() const { return OwnPhraseByID(2365); }
    TExportPhrase* ScheduleTime() const { return OwnPhraseByID(2181); }
    TExportPhrase* ScheduleAmount() const { return OwnPhraseByID(2178); }
    TExportPhrase* ScheduleSummary() const { return OwnPhraseByID(2297); }
    TExportPhrase* CLSScheduleDescription() const { return OwnPhraseByID(2465); }
    TExportPhrase* InnerColumnAmountFormat() const { return OwnPhraseByID(2368); }
    TExportPhrase* RatesHeading() const { return OwnPhraseByID(2049); }
    TExportPhrase* RatesFromPart() const { return OwnPhraseByID(2053); }
    // Rates have two category headings, this one (2345) and RatesCategoryHeadingBill (2366). They
    // are looked up separately, so a change meant for both has to be made twice.
    TExportPhrase* RatesCategoryHeading() const { return OwnPhraseByID(2345); }
    TExportPhrase* RatesCategoryHeadingBill() const { return OwnPhraseByID(2366); }
    // From here to RatesrLO the numbers run from 2126 to 2134 in the order declared.
    // RatesItemAmount, directly after them, leaves the run with 2052, so a loop that counts up
    // from RatesHourly must stop after nine phrases.
    TExportPhrase* RatesHourly() const { return OwnPhraseByID(2126); }
    TExportPhrase* RatesAdvocacy() const { return OwnPhraseByID(2127); }
    TExportPhrase* RatesCounsel() const { return OwnPhraseByID(2128); }
    TExportPhrase* RatesTW() const { return OwnPhraseByID(2129); }
    TExportPhrase* RatesTC() const { return OwnPhraseByID(2130); }
    TExportPhrase* RatesLO() const { return OwnPhraseByID(2131); }
    TExportPhrase* RatesEmail() const { return OwnPhraseByID(2132); }
    TExportPhrase* RatesLI() const { return OwnPhraseByID(2133); }
    TExportPhrase* RatesrLO() const { return OwnPhraseByID(2134); }
    TExportPhrase* RatesItemAmount() const { return OwnPhraseByID(2052); }
    TExportPhrase* ProcHeading() const { return OwnPhraseByID(2220); }
    // Procedural work, party work kinds, documents, TW and costs each have both a Heading and a
    // SchHeading. Here they are 2220 and 2383. They are independent phrases: emptying or rewording
    // one has no effect on the other.
    TExportPhrase* ProcSchHeading() const { return OwnPhraseByID(2383); }
    TExportPhrase* ProcSubHeading() const { return OwnPhraseByID(2329); }
    TExportPhrase* ProcDate1() const { return OwnPhraseByID(2397); }
    TExportPhrase* ProcDate2() const { return OwnPhraseByID(2398); }
    TExportPhrase* ProcDescription() const { return OwnPhraseByID(2337); }
    TExportPhrase* ProcBriefDescription() const { return OwnPhraseByID(2320); }
    TExportPhrase* ProcItem() const { return OwnPhraseByID(2358); }
    TExportPhrase* ProcSASDesc() const { return OwnPhraseByID(2382); }
    // The SAS amounts are declared in pairs, each followed by its VAT phrase, but numbered in two
    // runs: profit, disbursements and counsel are 2376, 2377 and 2378, and their VAT phrases 2379,
    // 2380 and 2381. The VAT number is thus three above its amount, as 2377 + 3 = 2380 for
    // disbursements, and not the next one.
    TExportPhrase* ProcSASProfit() const { return OwnPhraseByID(2376); }
    TExportPhrase* ProcSASVatProfit() const { return OwnPhraseByID(2379); }
    TExportPhrase* ProcSASDisbs() const { return OwnPhraseByID(2377); }
    TExportPhrase* ProcSASVatDisbs() const { return OwnPhraseByID(2380); }
    TExportPhrase* ProcSASCounsel() const { return OwnPhraseByID(2378); }
    TExportPhrase* ProcSASVatCounsel() const { return OwnPhraseByID(2381); }
    TExportPhrase* ProcFASDesc() const { return OwnPhraseByID(2391); }
    TExportPhrase* ProcFASStd() const { return OwnPhraseByID(2399); }
    // This number breaks the sequence of the FAS phrases: standard is 2399, bolt-on, bundle and
    // travel are 2400 to 2402, but settlement is 2393. Take it from the accessor instead of
    // counting on from ProcFASStd.
    TExportPhrase* ProcFASSettlement() const { return OwnPhraseByID(2393); }
    TExportPhrase* ProcFASBoltOn() const { return OwnPhraseByID(2400); }
    TExportPhrase* ProcFASBundle() const { return OwnPhraseByID(2401); }
    TExportPhrase* ProcFASTravel() const { return OwnPhraseByID(2402); }
    TExportPhrase* ProcSummary() const { return OwnPhraseByID(2239); }
    TExportPhrase* ProcSummaryTotal() const { return OwnPhraseByID(2034); }
    TExportPhrase* PartyWorkSectionHeading() const { return OwnPhraseByID(2217); }
    TExportPhrase* PartyWorkSectionSubHeading() const { return OwnPhraseByID(2331); }
    TExportPhrase* PartyWorkHeading() const { return OwnPhraseByID(2037); }
    TExportPhrase* PartyWorkAdditionalDescription() const { return OwnPhraseByID(2219); }
    TExportPhrase* PartyWorkNarrative() const { return OwnPhraseByID(2423); }
    // Party work comes in seven kinds: attendances, LongTC, LongLO, LongEO, LongLI, preparation
    // and miscellaneous. Each has a heading, a SchHeading, a plain wording, a Single wording and
    // an Item wording. A further kind needs all five phrases, besides its count accessor in
    // TBillSectionDefaults if it is to follow the same pattern.
    TExportPhrase* PartyWorkAttsHeading() const { return OwnPhraseByID(2425); }
    TExportPhrase* PartyWorkAttsSchHeading() const { return OwnPhraseByID(2384); }
    TExportPhrase* PartyWorkLongTCHeading() const { return OwnPhraseByID(2426); }
    TExportPhrase* PartyWorkLongTCSchHeading() const { return OwnPhraseByID(2385); }
    TExportPhrase* PartyWorkLongLOHeading() const { return OwnPhraseByID(2427); }
    TExportPhrase* PartyWorkLongLOSchHeading() const { return OwnPhraseByID(2418); }
    TExportPhrase* PartyWorkLongEOHeading() const { return OwnPhraseByID(2428); }
    TExportPhrase* PartyWorkLongEOSchHeading() const { return OwnPhraseByID(2419); }
    TExportPhrase* PartyWorkLongLIHeading() const { return OwnPhraseByID(2450); }
    TExportPhrase* PartyWorkLongLISchHeading() const { return OwnPhraseByID(2421); }
    TExportPhrase* PartyWorkPrepHeading() const { return OwnPhraseByID(2451); }
    TExportPhrase* PartyWorkPrepSchHeading() const { return OwnPhraseByID(2422); }
    TExportPhrase* PartyWorkMiscHeading() const { return OwnPhraseByID(2218); }
    TExportPhrase* PartyWorkMiscSchHeading() const { return OwnPhraseByID(2386); }
    TExportPhrase* PartyWorkCategoryHeading() const { return OwnPhraseByID(2179); }
    // The plain and the Single wording of a kind are separate phrases without a common numeric
    // step. Attendance is 2045 and 2136, a difference of 91, which LongTC and Misc share; LongLO
    // is 2404 and 2408, a difference of 4; LongEO is 2405 and 2410, a difference of 5; for Prep
    // the Single number is even the lower, 2409 against 2424.
    TExportPhrase* PartyWorkAttendance() const { return OwnPhraseByID(2045); }
    TExportPhrase* PartyWorkAttendanceSingle() const { return OwnPhraseByID(2136); }
    TExportPhrase* PartyWorkLongTC() const { return OwnPhraseByID(2046); }
    TExportPhrase* PartyWorkLongTCSingle() const { return OwnPhraseByID(2137); }
    TExportPhrase* PartyWorkLongLO() const { return OwnPhraseByID(2404); }
    TExportPhrase* PartyWorkLongLOSingle() const { return OwnPhraseByID(2408); }
    TExportPhrase* PartyWorkLongEO() const { return OwnPhraseByID(2405); }
    TExportPhrase* PartyWorkLongEOSingle() const { return OwnPhraseByID(2410); }
    TExportPhrase* PartyWorkLongLI() const { return OwnPhraseByID(2407); }
    TExportPhrase* PartyWorkLongLISingle() const { return OwnPhraseByID(2412); }
    TExportPhrase* PartyWorkPrep() const { return OwnPhraseByID(2424); }
    TExportPhrase* PartyWorkPrepSingle() const { return OwnPhraseByID(2409); }
    TExportPhrase* PartyWorkMisc() const { return OwnPhraseByID(2047); }
    TExportPhrase* PartyWorkMiscSingle() const { return OwnPhraseByID(2138); }
    TExportPhrase* PartyWorkAttendanceItem() const { return OwnPhraseByID(2359); }
    TExportPhrase* PartyWorkLongTCItem() const { return OwnPhraseByID(2360); }
    TExportPhrase* PartyWorkLongLOItem() const { return OwnPhraseByID(2413); }
    TExportPhrase* PartyWorkLongEOItem() const { return OwnPhraseByID(2414); }
    TExportPhrase* PartyWorkLongLIItem() const { return OwnPhraseByID(2416); }
    TExportPhrase* PartyWorkPrepItem() const { return OwnPhraseByID(2417); }
    TExportPhrase* PartyWorkMiscItem() const { return OwnPhraseByID(2361); }
    // The five wordings here are 2348 to 2352, and their Single forms follow in the same order as
    // 2353 to 2357, so each Single lies five higher: PartyWorkEmail is 2350 and
    // PartyWorkEmailSingle 2355. This regularity holds for these ten and not for the Long kinds
    // above.
    TExportPhrase* PartyWorkTC() const { return OwnPhraseByID(2348); }
    TExportPhrase* PartyWorkLO() const { return OwnPhraseByID(2349); }
    TExportPhrase* PartyWorkEmail() const { return OwnPhraseByID(2350); }
    TExportPhrase* PartyWorkLI() const { return OwnPhraseByID(2351); }
    TExportPhrase* PartyWorkrLO() const { return OwnPhraseByID(2352); }
    TExportPhrase* PartyWorkTCSingle() const { return OwnPhraseByID(2353); }
    TExportPhrase* PartyWorkLOSingle() const { return OwnPhraseByID(2354); }
    TExportPhrase* PartyWorkEmailSingle() const { return OwnPhraseByID(2355); }
    TExportPhrase* PartyWorkLISingle() const { return OwnPhraseByID(2356); }
    TExportPhrase* PartyWorkrLOSingle() const { return OwnPhraseByID(2357); }
    TExportPhrase* PWScheduleDesc() const { return OwnPhraseByID(2452); }
    // Party work has a summary and a summary total, as procedural work, documents, TW and costs
    // have. The step between the two numbers varies: 2043 and 2044 here, 2240 and 2015 for
    // documents, 2242 and 2030 for costs.
    TExportPhrase* PartyWorkSummary() const { return OwnPhraseByID(2043); }
    TExportPhrase* PartyWorkSummaryTotal() const { return OwnPhraseByID(2044); }
    TExportPhrase* DocumentsHeading() const { return OwnPhraseByID(2003); }
    TExportPhrase* DocumentsSchHeading() const { return OwnPhraseByID(2387); }
    TExportPhrase* DocumentsSubHeading() const { return OwnPhraseByID(2332); }
    TExportPhrase* DocumentsItem() const { return OwnPhraseByID(2362); }
    TExportPhrase* DocumentsSummary() const { return OwnPhraseByID(2240); }
    TExportPhrase* DocumentsSummaryTotal() const { return OwnPhraseByID(2015); }
    TExportPhrase* TWHeading() const { return OwnPhraseByID(2002); }
    TExportPhrase* TWSchHeading() const { return OwnPhraseByID(2388); }
    TExportPhrase* TWSubHeading() const { return OwnPhraseByID(2333); }
    TExportPhrase* TWItem() const { return OwnPhraseByID(2363); }
    TExportPhrase* TWSummary() const { return OwnPhraseByID(2241); }
    TExportPhrase* TWSummaryTotal() const { return OwnPhraseByID(2016); }
    TExportPhrase* SFHeading() const { return OwnPhraseByID(2315); }
    TExportPhrase* SFSubHeading() const { return OwnPhraseByID(2334); }
    // The success fee wording differs by whose fee it is: SolicitorSF is 2325 and CounselSF 2326,
    // with SolicitorCostsSF, 2328, as a third. SFLimit is a phrase, that is, the wording of the
    // limit and not a figure to calculate with.
    TExportPhrase* SolicitorSF() const { return OwnPhraseByID(2325); }
    TExportPhrase* SolicitorCostsSF() const { return OwnPhraseByID(2328); }
    TExportPhrase* SFLimit() const { return OwnPhraseByID(2318); }
    TExportPhrase* CounselSF() const { return OwnPhraseByID(2326); }
    TExportPhrase* CostsHeading() const { return OwnPhraseByID(2028); }
    TExportPhrase* CostsSchHeading() const { return OwnPhraseByID(2389); }
    TExportPhrase* CostsSubHeading() const { return OwnPhraseByID(2335); }
    TExportPhrase* CostsItem() const { return OwnPhraseByID(2364); }
    TExportPhrase* CostsSummary() const { return OwnPhraseByID(2242); }
    TExportPhrase* CostsSummaryTotal() const { return OwnPhraseByID(2030); }
    TExportPhrase* CostsAttendingAssessment() const { return OwnPhraseByID(2149); }
    // Enhancements are worded by scope: bill, part, category, fee earner, party, periodic and
    // specific. Each scope has two phrases, one here and one with the EnhFor prefix further down.
    // A new scope needs both, or one of the two uses is left without wording.
    TExportPhrase* EnhBill() const { return OwnPhraseByID(2291); }
    TExportPhrase* EnhPart() const { return OwnPhraseByID(2292); }
    TExportPhrase* EnhCategory() const { return OwnPhraseByID(2293); }
    TExportPhrase* EnhFeeEarner() const { return OwnPhraseByID(2284); }
    TExportPhrase* EnhParty() const { return OwnPhraseByID(2294); }
    TExportPhrase* EnhPeriodic() const { return OwnPhraseByID(2295); }
    TExportPhrase* EnhSpecific() const { return OwnPhraseByID(2283); }
    TExportPhrase* EnhSought() const { return OwnPhraseByID(2151); }
    TExportPhrase* EnhRate() const { return OwnPhraseByID(2152); }
    TExportPhrase* EnhRateClass() const { return OwnPhraseByID(2153); }
    TExportPhrase* EnhOn() const { return OwnPhraseByID(2154); }
    // Same seven scopes in the same order as the Enh phrases above, under unrelated numbers: the
    // bill is 2265 here and 2291 there, periodic 2160 here and 2295 there. Pair them by name.
    TExportPhrase* EnhForBill() const { return OwnPhraseByID(2265); }
    TExportPhrase* EnhForPart() const { return OwnPhraseByID(2259); }
    TExportPhrase* EnhForCategory() const { return OwnPhraseByID(2260); }
    TExportPhrase* EnhForFeeEarner() const { return OwnPhraseByID(2261); }
    TExportPhrase* EnhForParty() const { return OwnPhraseByID(2262); }
    TExportPhrase* EnhForPeriodic() const { return OwnPhraseByID(2160); }
    TExportPhrase* EnhForSpecific() const { return OwnPhraseByID(2161); }
    TExportPhrase* EnhIncluded() const { return OwnPhraseByID(2268); }
    TExportPhrase* EnhExcluded() const { return OwnPhraseByID(2269); }
    TExportPhrase* EnhItems() const { return OwnPhraseByID(2267); }
    TExportPhrase* PartSummaryHeading() const { return OwnPhraseByID(2054); }
    TExportPhrase* PartSummaryItem() const { return OwnPhraseByID(2055); }
    // A part's limitation has four forms, maximum, minimum, fixed and percentage, worded once for
    // CLS (2460 to 2463) and once for IP (2308 to 2311). Both sets keep the same order, so the
    // fixed form is the third of each: 2462 and 2310.
    TExportPhrase* CLSPartLimitationMax() const { return OwnPhraseByID(2460); }
    TExportPhrase* CLSPartLimitationMin() const { return OwnPhraseByID(2461); }
    TExportPhrase* CLSPartLimitationFix() const { return OwnPhraseByID(2462); }
    TExportPhrase* CLSPartLimitationPercentage() const { return OwnPhraseByID(2463); }
    TExportPhrase* IPPartLimitationMax() const { return OwnPhraseByID(2308); }
    TExportPhrase* IPPartLimitationMin() const { return OwnPhraseByID(2309); }
    TExportPhrase* IPPartLimitationFix() const { return OwnPhraseByID(2310); }
    TExportPhrase* IPPartLimitationPercentage() const { return OwnPhraseByID(2311); }
    TExportPhrase* BillSummaryHeading() const { return OwnPhraseByID(2056); }
    // In the bill summary each amount has its VAT phrase under the next number: profit is 2062 and
    // 2063, core 2079 and 2080, expert fees 2339 and 2340. Two have no VAT partner, the assessment
    // fee (2135) and the fixed fee (2341), which is declared further down, so 2342 must not be
    // taken for its VAT phrase: that is LSCSummaryExpertFees.
    TExportPhrase* BillSummaryProfit() const { return OwnPhraseByID(2062); }
    TExportPhrase* BillSummaryProfitVat() const { return OwnPhraseByID(2063); }
    TExportPhrase* BillSummaryCore() const { return OwnPhraseByID(2079); }
    TExportPhrase* BillSummaryCoreVat() const { return OwnPhraseByID(2080); }
    TExportPhrase* BillSummaryEnh() const { return OwnPhraseByID(2081); }
    TExportPhrase* BillSummaryEnhVat() const { return OwnPhraseByID(2082); }
    TExportPhrase* BillSummaryAdv() const { return OwnPhraseByID(2083); }
    TExportPhrase* BillSummaryAdvVat() const { return OwnPhraseByID(2084); }
    TExportPhrase* BillSummaryCounsel() const { return OwnPhraseByID(2064); }
    TExportPhrase* BillSummaryCounselVat() const { return OwnPhraseByID(2065); }
    TExportPhrase* BillSummaryExpertFees() const { return OwnPhraseByID(2339); }
    TExportPhrase* BillSummaryExpertFeesVat() const { return OwnPhraseByID(2340); }
    TExportPhrase* BillSummaryDisbs() const { return OwnPhraseByID(2066); }
    TExportPhrase* BillSummaryDisbsVat() const { return OwnPhraseByID(2067); }
    TExportPhrase* BillSummaryAssessmentFee() const { return OwnPhraseByID(2135); }
    TExportPhrase* LSCSummaryHeading() const { return OwnPhraseByID(2464); }
    // The LSC summary mirrors the bill summary line for line but has its own phrases, so rewording
    // one summary leaves the other unchanged. Most numbers lie six above the bill's, as profit
    // 2062 and 2068 or counsel 2064 and 2070; expert fees lie three above, 2339 and 2342. Here too
    // VAT takes the next number.
    TExportPhrase* LSCSummaryProfit() const { return OwnPhraseByID(2068); }
    TExportPhrase* LSCSummaryProfitVat() const { return OwnPhraseByID(2069); }
    TExportPhrase* LSCSummaryCore() const { return OwnPhraseByID(2085); }
    TExportPhrase* LSCSummaryCoreVat() const { return OwnPhraseByID(2086); }
    TExportPhrase* LSCSummaryEnh() const { return OwnPhraseByID(2087); }
    TExportPhrase* LSCSummaryEnhVat() const { return OwnPhraseByID(2088); }
    TExportPhrase* LSCSummaryAdv() const { return OwnPhraseByID(2089); }
    TExportPhrase* LSCSummaryAdvVat() const { return OwnPhraseByID(2090); }
    TExportPhrase* LSCSummaryCounsel() const { return OwnPhraseByID(2070); }
    TExportPhrase* LSCSummaryCounselVat() const { return OwnPhraseByID(2071); }
    TExportPhrase* LSCSummaryExpertFees() const { return OwnPhraseByID(2342); }
    TExportPhrase* LSCSummaryExpertFeesVat() const { return OwnPhraseByID(2343); }
    TExportPhrase* LSCSummaryDisbs() const { return OwnPhraseByID(2072); }
    TExportPhrase* LSCSummaryDisbsVat() const { return OwnPhraseByID(2073); }
    // The costs pair belongs to the LSC summary alone. The bill summary has no phrase of that
    // name, so code treating both summaries alike must leave these two out for the bill.
    TExportPhrase* LSCSummaryCosts() const { return OwnPhraseByID(2074); }
    TExportPhrase* LSCSummaryCostsVat() const { return OwnPhraseByID(2075); }
    TExportPhrase* ChronologyHeading() const { return OwnPhraseByID(2470); }
    TExportPhrase* PhaseUnassignedName() const { return OwnPhraseByID(2479); }
    // Phases fall into four groups: incurred, anticipated, non-budgeted and unassigned. Each has a
    // heading here and a second one under PhasePartHeading. PhaseUnassignedName is not a heading
    // but a separate phrase, 2479 against 2489 for the unassigned heading.
    TExportPhrase* PhaseHeadingIncurred() const { return OwnPhraseByID(2475); }
    TExportPhrase* PhaseHeadingAnticipated() const { return OwnPhraseByID(2493); }
    TExportPhrase* PhaseHeadingNonBudgeted() const { return OwnPhraseByID(2491); }
    TExportPhrase* PhaseHeadingUnassigned() const { return OwnPhraseByID(2489); }
    TExportPhrase* PhaseSummaryHeading() const { return OwnPhraseByID(2473); }
    TExportPhrase* PhaseSummaryItem() const { return OwnPhraseByID(2472); }
    TExportPhrase* PhasePartHeading() const { return OwnPhraseByID(2480); }
    TExportPhrase* PhasePartHeadingUnassigned() const { return OwnPhraseByID(2490); }
    TExportPhrase* PhasePartHeadingIncurred() const { return OwnPhraseByID(2494); }
    TExportPhrase* PhasePartHeadingAnticipated() const { return OwnPhraseByID(2495); }
    TExportPhrase* PhasePartHeadingNonBudgeted() const { return OwnPhraseByID(2496); }
    // Of the four phase groups only three have a part summary wording, followed by a total. There
    // is none for unassigned work, although it does have a PhasePartHeading; a loop over the
    // groups needs a case for that.
    TExportPhrase* PhasePartSummaryIncurred() const { return OwnPhraseByID(2483); }
    TExportPhrase* PhasePartSummaryAnticipated() const { return OwnPhraseByID(2497); }
    TExportPhrase* PhasePartSummaryNonBudgeted() const { return OwnPhraseByID(2498); }
    TExportPhrase* PhasePartSummaryTotal() const { return OwnPhraseByID(2486); }
    // This phrase and EnhCumulative belong by name with the bill summary and the enhancements
    // declared above. Their place in the class has no effect, since lookup goes by number alone.
    TExportPhrase* BillSummaryFixedFee() const { return OwnPhraseByID(2341); }
    TExportPhrase* EnhCumulative() const { return OwnPhraseByID(2012); }

    // The rate-class choice of sections read from files that do not store it
    bool OldRateClassNonDefaultProc() const { return FOldRateClassNonDefaultProc; }
    // There are five of these switches for thirteen sections: one each for procedural work,
    // documents, TW and costs, and a single one for party work. The nine party sections thus have
    // no separate choice here. These switches are also distinct from
    // DefaultShowRateClassWhereNotDefault, which each section's defaults hold for themselves.
    void SetOldRateClassNonDefaultProc(bool Value) { FOldRateClassNonDefaultProc = Value; }
    bool OldRateClassNonDefaultParty() const { return FOldRateClassNonDefaultParty; }
    void SetOldRateClassNonDefaultParty(bool Value) { FOldRateClassNonDefaultParty = Value; }
    bool OldRateClassNonDefaultDocs() const { return FOldRateClassNonDefaultDocs; }
    void SetOldRateClassNonDefaultDocs(bool Value) { FOldRateClassNonDefaultDocs = Value; }
    bool OldRateClassNonDefaultTW() const { return FOldRateClassNonDefaultTW; }
    void SetOldRateClassNonDefaultTW(bool Value) { FOldRateClassNonDefaultTW = Value; }
    bool OldRateClassNonDefaultCosts() const { return FOldRateClassNonDefaultCosts; }
    void SetOldRateClassNonDefaultCosts(bool Value) { FOldRateClassNonDefaultCosts = Value; }

    // The defaults of the thirteen sections of a bill
    TBillSectionDefaults* DefaultProcProperties() const { return FSections[0].get(); }
    // Party work takes slots 1 to 9: one general set, then one for each position in the bill. The
    // slot number is the section's identity within this class, so an accessor here and a use of
    // Section() with the same number give the same object. Reordering the slots means changing
    // every index below along with SectionNames.
    TBillSectionDefaults* DefaultPartyWorkProperties() const { return FSections[1].get(); }
    TBillSectionDefaults* DefaultPartyAfterProcProperties() const { return FSections[2].get(); }
    TBillSectionDefaults* DefaultPartyAfterDocumentsProperties() const { return FSections[3].get(); }
    TBillSectionDefaults* DefaultPartyAfterTWProperties() const { return FSections[4].get(); }
    TBillSectionDefaults* DefaultPartyAfterWorkDoneProperties() const { return FSections[5].get(); }
    TBillSectionDefaults* DefaultPartyAfterDisbsProperties() const { return FSections[6].get(); }
    TBillSectionDefaults* DefaultPartyAfterSFProperties() const { return FSections[7].get(); }
    TBillSectionDefaults* DefaultPartyAfterCostsProperties() const { return FSections[8].get(); }
    // The position before procedural work holds slot 9, behind all the After positions. The slots
    // therefore do not follow the order of the sections in a printed bill, and a loop over them
    // must not be used as if they did.
    TBillSectionDefaults* DefaultPartyBeforeProcProperties() const { return FSections[9].get(); }
    TBillSectionDefaults* DefaultDocsProperties() const { return FSections[10].get(); }
    TBillSectionDefaults* DefaultTWProperties() const { return FSections[11].get(); }
    TBillSectionDefaults* DefaultCostsProperties() const { return FSections[12].get(); }
    // This sizes both FSections and SectionNames, so the two always have equally many places: 1
    // procedural, 9 party, 1 documents, 1 TW and 1 costs make 13. Raising it adds an empty pointer
    // and a place for a name, each of which must then be filled.
    static constexpr int SectionCount = 13;
    // Index must lie from 0 to 12; it goes straight into the array without a test, and 13 would
    // read past its end. Loop with Index < SectionCount. The pointer stays owned by the container:
    // do not delete it.
    TBillSectionDefaults* Section(int Index) const { return FSections[Index].get(); }
    // The child element each section's defaults are kept in.
    static const char* const SectionNames[SectionCount];
    // The defaults of a section by its data kind and party position; null
    // for a kind without them, and for party work at no position.
    TBillSectionDefaults* SectionDefaults(TkrDataType DataType, TPartyPosition Position) const;

    // Layout switches of a new bill
    bool DefaultPadPoundSigns() const { return FDefaultPadPoundSigns; }
    void SetDefaultPadPoundSigns(bool Value) { FDefaultPadPoundSigns = Value; }
    bool DefaultShowLodgmentFee() const { return FDefaultShowLodgmentFee; }
    void SetDefaultShowLodgmentFee(bool Value) { FDefaultShowLodgmentFee = Value; }
    bool DefaultWorkDoneSection() const { return FDefaultWorkDoneSection; }
    void SetDefaultWorkDoneSection(bool Value) { FDefaultWorkDoneSection = Value; }
    // The group is returned by reference to the field. It shows later changes made by the setter
    // and lasts only as long as this object, so take a copy where the value must survive either.
    const QString& DefaultCertificateGroup() const { return FDefaultCertificateGroup; }
    void SetDefaultCertificateGroup(const QString& Value) { FDefaultCertificateGroup = Value; }
    bool DefaultShowChronology() const { return FDefaultShowChronology; }
    void SetDefaultShowChronology(bool Value) { FDefaultShowChronology = Value; }
    bool DefaultShowBudgetInSummary() const { return FDefaultShowBudgetInSummary; }
    void SetDefaultShowBudgetInSummary(bool Value) { FDefaultShowBudgetInSummary = Value; }
    bool DefaultShowPhaseParts() const { return FDefaultShowPhaseParts; }
    void SetDefaultShowPhaseParts(bool Value) { FDefaultShowPhaseParts = Value; }
    TBillColumnLines DefaultColumnLines() const { return FDefaultColumnLines; }
    // Lines and line colour are set separately, and the CLSSch pair below is separate again.
    // Choosing other column lines does not reset the colour, and nothing set for the bill's
    // columns carries over to the CLSSch columns.
    void SetDefaultColumnLines(TBillColumnLines Value) { FDefaultColumnLines = Value; }
    int32_t DefaultLineColour() const { return FDefaultLineColour; }
    // The colour is a plain int32_t and any number is stored unchanged. Pass it in the same form
    // as the initial values of the colour fields, since nothing here converts between colour
    // formats.
    void SetDefaultLineColour(int32_t Value) { FDefaultLineColour = Value; }
    TBillColumnLines DefaultCLSSchColumnLines() const { return FDefaultCLSSchColumnLines; }
    void SetDefaultCLSSchColumnLines(TBillColumnLines Value) { FDefaultCLSSchColumnLines = Value; }
    int32_t DefaultCLSSchLineColour() const { return FDefaultCLSSchLineColour; }
    void SetDefaultCLSSchLineColour(int32_t Value) { FDefaultCLSSchLineColour = Value; }
    TNarrativeDisplayPosition DefaultNarrativePosition() const { return FDefaultNarrativePosition; }
    void SetDefaultNarrativePosition(TNarrativeDisplayPosition Value) { FDefaultNarrativePosition = Value; }
    TRatesDisplayPosition DefaultRatesPosition() const { return FDefaultRatesPosition; }
    void SetDefaultRatesPosition(TRatesDisplayPosition Value) { FDefaultRatesPosition = Value; }
    TCategoryDescriptionIndex DefaultCategoryDescriptionRates() const { return FDefaultCategoryDescriptionRates; }
    void SetDefaultCategoryDescriptionRates(TCategoryDescriptionIndex Value)
    {
        FDefaultCategoryDescriptionRates = Value;
    }
    bool DefaultHideRateClassWhereObvious() const { return FDefaultHideRateClassWhereObvious; }
    void SetDefaultHideRateClassWhereObvious(bool Value) { FDefaultHideRateClassWhereObvious = Value; }
    bool DefaultDontDescribeRatesWhenSameAsPartOne() const { return FDefaultDontDescribeRatesWhenSameAsPartOne; }
    void SetDefaultDontDescribeRatesWhenSameAsPartOne(bool Value) { FDefaultDontDescribeRatesWhenSameAsPartOne = Value; }
    TFeeEarnerInfo DefaultFeeEarnerInfoInBill() const { return FDefaultFeeEarnerInfoInBill; }
    void SetDefaultFeeEarnerInfoInBill(TFeeEarnerInfo Value) { FDefaultFeeEarnerInfoInBill = Value; }
    TFeeEarnerInfoCategory DefaultCategoryDescWithFeeEarnerInfo() const
    {
        return FDefaultCategoryDescWithFeeEarnerInfo;
    }
    void SetDefaultCategoryDescWithFeeEarnerInfo(TFeeEarnerInfoCategory Value)
    {
        FDefaultCategoryDescWithFeeEarnerInfo = Value;
    }
    int32_t DefaultFeeEarnerThreshold() const { return FDefaultFeeEarnerThreshold; }
    // The threshold starts at 10 and is stored unchecked, so zero and negative numbers get
    // through. It is independent of DefaultScheduleThreshold, of which each section holds its own,
    // starting at 0.
    void SetDefaultFeeEarnerThreshold(int32_t Value) { FDefaultFeeEarnerThreshold = Value; }
    bool DefaultGroupWorkByFeeEarner() const { return FDefaultGroupWorkByFeeEarner; }
    void SetDefaultGroupWorkByFeeEarner(bool Value) { FDefaultGroupWorkByFeeEarner = Value; }
    bool DefaultMarkExcludedEnh() const { return FDefaultMarkExcludedEnh; }
    void SetDefaultMarkExcludedEnh(bool Value) { FDefaultMarkExcludedEnh = Value; }
    const QString& DefaultEnhMarker() const { return FDefaultEnhMarker; }
    void SetDefaultEnhMarker(const QString& Value) { FDefaultEnhMarker = Value; }
    const QString& DefaultSecondaryEnhMarker() const { return FDefaultSecondaryEnhMarker; }
    // The primary and secondary markers start different, * and #. The setters compare nothing:
    // giving both the same text, or an empty one, is accepted, and the reader of the bill could
    // then no longer tell the two by their mark.
    void SetDefaultSecondaryEnhMarker(const QString& Value) { FDefaultSecondaryEnhMarker = Value; }
    TCategoryDescriptionIndex DefaultCategoryDescMarker() const { return FDefaultCategoryDescMarker; }
    void SetDefaultCategoryDescMarker(TCategoryDescriptionIndex Value) { FDefaultCategoryDescMarker = Value; }
    bool DefaultFFF() const { return FDefaultFFF; }
    // Turning this off does not clear the other FFF switches, and turning it on does not set them.
    // They keep their values, so a caller that consults one of them must consult this one too if
    // it matters.
    void SetDefaultFFF(bool Value) { FDefaultFFF = Value; }
    bool DefaultFFFEnhOnCoreCosts() const { return FDefaultFFFEnhOnCoreCosts; }
    void SetDefaultFFFEnhOnCoreCosts(bool Value) { FDefaultFFFEnhOnCoreCosts = Value; }
    bool DefaultFFFAdvOnly() const { return FDefaultFFFAdvOnly; }
    void SetDefaultFFFAdvOnly(bool Value) { FDefaultFFFAdvOnly = Value; }
    bool DefaultFFFSeparateSubtotals() const { return FDefaultFFFSeparateSubtotals; }
    void SetDefaultFFFSeparateSubtotals(bool Value) { FDefaultFFFSeparateSubtotals = Value; }
    bool DefaultFFFShowFixedFeeCare2007() const { return FDefaultFFFShowFixedFeeCare2007; }
    void SetDefaultFFFShowFixedFeeCare2007(bool Value) { FDefaultFFFShowFixedFeeCare2007 = Value; }
    bool DefaultFFFShowFASInColumns() const { return FDefaultFFFShowFASInColumns; }
    void SetDefaultFFFShowFASInColumns(bool Value) { FDefaultFFFShowFASInColumns = Value; }
    bool DefaultFFFCDFeeOnFAS() const { return FDefaultFFFCDFeeOnFAS; }
    void SetDefaultFFFCDFeeOnFAS(bool Value) { FDefaultFFFCDFeeOnFAS = Value; }
    bool DefaultRatesInCLSSch() const { return FDefaultRatesInCLSSch; }
    void SetDefaultRatesInCLSSch(bool Value) { FDefaultRatesInCLSSch = Value; }
    bool DefaultEnhInCLSSch() const { return FDefaultEnhInCLSSch; }
    void SetDefaultEnhInCLSSch(bool Value) { FDefaultEnhInCLSSch = Value; }
    TParagraphAlignment DefaultFrontSheetAlignment() const { return FDefaultFrontSheetAlignment; }
    void SetDefaultFrontSheetAlignment(TParagraphAlignment Value) { FDefaultFrontSheetAlignment = Value; }
    bool DefaultFrontSheetTramlines() const { return FDefaultFrontSheetTramlines; }
    void SetDefaultFrontSheetTramlines(bool Value) { FDefaultFrontSheetTramlines = Value; }
    // Position and parenthesis are each chosen separately for CLS and for IP, four settings in
    // all. Both positions start as pcpBeforeDescription, while the parentheses start on for CLS
    // and off for IP, so the two do not look alike by default.
    TProcStepCategoryPosition DefaultProcStepCategoryPositionCLS() const
    {
        return FDefaultProcStepCategoryPositionCLS;
    }
    void SetDefaultProcStepCategoryPositionCLS(TProcStepCategoryPosition Value)
    {
        FDefaultProcStepCategoryPositionCLS = Value;
    }
    TProcStepCategoryPosition DefaultProcStepCategoryPositionIP() const { return FDefaultProcStepCategoryPositionIP; }
    void SetDefaultProcStepCategoryPositionIP(TProcStepCategoryPosition Value)
    {
        FDefaultProcStepCategoryPositionIP = Value;
    }
    bool DefaultProcStepCategoryParenthesisCLS() const { return FDefaultProcStepCategoryParenthesisCLS; }
    void SetDefaultProcStepCategoryParenthesisCLS(bool Value) { FDefaultProcStepCategoryParenthesisCLS = Value; }
    bool DefaultProcStepCategoryParenthesisIP() const { return FDefaultProcStepCategoryParenthesisIP; }
    void SetDefaultProcStepCategoryParenthesisIP(bool Value) { FDefaultProcStepCategoryParenthesisIP = Value; }
    // "Group work by" of phase bills: 0 budget phases, 1 new-bill phases, 2
    // J-code phases.
    uint8_t DefaultPhaseSummaryGrouping() const { return FDefaultPhaseSummaryGrouping; }
    // This setter alone in the class tests its value: 2 is kept, 3 becomes 0. The test sees the
    // value only after it has been narrowed to uint8_t, so an int of 256 arrives as 0 and 257 as
    // 1, both of which pass. A caller with a wider number must check it before the call.
    void SetDefaultPhaseSummaryGrouping(uint8_t Value) { FDefaultPhaseSummaryGrouping = Value <= 2 ? Value : 0; }
    bool DefaultProcCounselbeforeAttendances() const { return FDefaultProcCounselbeforeAttendances; }
    void SetDefaultProcCounselbeforeAttendances(bool Value) { FDefaultProcCounselbeforeAttendances = Value; }

    // Persistence and lookups
    void DefaultValues() override;
    // The section defaults are objects of their own with their own LoadSettings, each working
    // directly on the node it is given. The container therefore has to hand each one its own child
    // element, named in SectionNames; sharing a node would mix the 27 values of several sections.
    void LoadSettings(TXmlNode Node) override;
    // The node is written and this object is left unchanged. Note that a section's own
    // SaveSettings has no OverriddenOnly parameter, so any such choice has to be made here, before
    // a section is asked to write.
    void SaveSettings(TXmlNode Node, bool OverriddenOnly) const override;
    // Eight headings and totals from the version-2 settings.
    void ImportKR2Settings(const kr::TIniFile& Ini) override;
    // The common clear, then every own phrase emptied.
    void Clear() override;
    // These two are the virtual lookups that work through the base class, by number or by name.
    // The named accessors do not pass through them but call OwnPhraseByID directly, so a change to
    // these overrides does not affect what FSCourt() and its like return.
    TExportPhrase* PhraseByID(int ID) const override;
    TExportPhrase* PhraseByName(const QString& Name) const override;

    // The pages of the phrase editor; some entries depend on the kind of
    // the current bill.
    void GetFrontSheetExportPhrases(TExportPhraseList& List) const;
    // The page methods are const and hand their result back only through List. As some entries
    // depend on the kind of the current bill, a list filled for one bill should not be reused
    // after another has become current; ask again instead.
    void GetExportPhrases(TExportPhraseList& List) const;
    void GetRatesExportPhrases(TExportPhraseList& List) const;
    void GetProcExportPhrases(TExportPhraseList& List) const;
    void GetPartyExportPhrases(TExportPhraseList& List) const;
    void GetDocsExportPhrases(TExportPhraseList& List) const;
    void GetTWExportPhrases(TExportPhraseList& List) const;
    void GetSuccessFeeExportPhrases(TExportPhraseList& List) const;
    void GetCostsExportPhrases(TExportPhraseList& List) const;
    void GetEnhancementExportPhrases(TExportPhraseList& List) const;
    void GetPartSummaryExportPhrases(TExportPhraseList& List) const;
    void GetBillSummaryExportPhrases(TExportPhraseList& List) const;
    void GetLSCSummaryExportPhrases(TExportPhraseList& List) const;
    void GetPhaseExportPhrases(TExportPhraseList& List) const;

private:
    // All five start true. They matter for sections whose file says nothing about the choice, so
    // changing an initial value here alters how such files are read and not merely how new bills
    // look.
    bool FOldRateClassNonDefaultProc = true;
    bool FOldRateClassNonDefaultParty = true;
    bool FOldRateClassNonDefaultDocs = true;
    bool FOldRateClassNonDefaultTW = true;
    bool FOldRateClassNonDefaultCosts = true;
    // The pointers start null, and the accessors pass on whatever is there, so every slot must be
    // filled before the object is used. Holding unique_ptr also makes the container impossible to
    // copy: pass it by reference or pointer, and build a second one instead of copying.
    std::array<std::unique_ptr<TBillSectionDefaults>, SectionCount> FSections;
    // From here on stand the starting values of the layout switches. They apply from construction,
    // before any settings are read, so an options object built directly already has usable
    // switches without a file.
    bool FDefaultPadPoundSigns = true;
    bool FDefaultShowLodgmentFee = true;
    bool FDefaultWorkDoneSection = false;
    QString FDefaultCertificateGroup;
    bool FDefaultShowChronology = true;
    bool FDefaultShowBudgetInSummary = true;
    bool FDefaultShowPhaseParts = true;
    // The initial 0 lies within the range the setter enforces. Code inside the class that writes
    // this field directly bypasses the test and must keep to 0, 1 or 2 itself.
    uint8_t FDefaultPhaseSummaryGrouping = 0;
    TBillColumnLines FDefaultColumnLines = bclTable;
    int32_t FDefaultLineColour = 255;
    TBillColumnLines FDefaultCLSSchColumnLines = bclTable;
    // The CLSSch lines start with a different colour from the bill's columns, whose field starts
    // at 255, although both use bclTable. Keep the two initial values apart when changing one.
    int32_t FDefaultCLSSchLineColour = 16711680;
    TNarrativeDisplayPosition FDefaultNarrativePosition = ndBill;
    TRatesDisplayPosition FDefaultRatesPosition = rdPart;
    TCategoryDescriptionIndex FDefaultCategoryDescriptionRates = cdiDescription1;
    bool FDefaultHideRateClassWhereObvious = true;
    bool FDefaultDontDescribeRatesWhenSameAsPartOne = false;
    TFeeEarnerInfo FDefaultFeeEarnerInfoInBill = fiNone;
    TFeeEarnerInfoCategory FDefaultCategoryDescWithFeeEarnerInfo = ficNone;
    int32_t FDefaultFeeEarnerThreshold = 10;
    bool FDefaultGroupWorkByFeeEarner = false;
    bool FDefaultMarkExcludedEnh = false;
    QString FDefaultEnhMarker = QStringLiteral("*");
    QString FDefaultSecondaryEnhMarker = QStringLiteral("#");
    TCategoryDescriptionIndex FDefaultCategoryDescMarker = cdiDescription1;
    bool FDefaultFFF = false;
    // This starts on although FDefaultFFF starts off, as do the separate subtotals and
    // FDefaultFFFCDFeeOnFAS. A true value here therefore does not mean that FFF itself is chosen.
    bool FDefaultFFFEnhOnCoreCosts = true;
    bool FDefaultFFFAdvOnly = false;
    bool FDefaultFFFSeparateSubtotals = true;
    bool FDefaultFFFShowFixedFeeCare2007 = false;
    bool FDefaultFFFShowFASInColumns = false;
    bool FDefaultFFFCDFeeOnFAS = true;
    bool FDefaultRatesInCLSSch = false;
    bool FDefaultEnhInCLSSch = false;
    TParagraphAlignment FDefaultFrontSheetAlignment = paJustify;
    bool FDefaultFrontSheetTramlines = true;
    TProcStepCategoryPosition FDefaultProcStepCategoryPositionCLS = pcpBeforeDescription;
    TProcStepCategoryPosition FDefaultProcStepCategoryPositionIP = pcpBeforeDescription;
    bool FDefaultProcStepCategoryParenthesisCLS = true;
    bool FDefaultProcStepCategoryParenthesisIP = false;
    bool FDefaultProcCounselbeforeAttendances = false;
};

// True for the data kinds of party work.
bool IsPartyWorkDataType(TkrDataType DataType);

// The application's bill options (the installed container's).
const TBillExportOptions& BillExportOptions();

namespace kr {
// Installs an object that answers BillExportOptions() before the
// container's (not owned; null: the container's again), and gives back the
// one installed before. For tests that change a few switches.
const TBillExportOptions* InstallBillExportOptions(const TBillExportOptions* Options);
} // namespace kr

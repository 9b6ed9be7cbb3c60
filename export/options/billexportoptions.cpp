/*
 * Holds the wording and layout defaults of an exported bill. Constant tables give each phrase its
 * ID, name and default text; TBillExportOptions builds phrase objects from them and then loads,
 * upgrades, saves and looks them up. Thirteen TBillSectionDefaults objects carry the layout of the
 * procedural, party, document, travel and costs sections. Construction creates phrases and
 * sections before it applies the default texts, LoadSettings overlays a saved node and rewrites
 * outdated phrase texts, and SaveSettings writes the same keys back. Callers get the options in
 * force from BillExportOptions(), which prefers an installed object to the application's own.
 */
#include "export/options/billexportoptions.h"

#include "core/casefile/kr2settings.h"
#include "core/framework/settingsvalues.h"
#include "export/options/exportoptionsphrases.h"

#include <atomic>
#include <iterator>

namespace {

// The options object that stands in for the application's own while it is set; null, the starting
// value, means none is installed. The pointer is shared by all threads and is borrowed: nothing
// here deletes what it points to, so whoever installs an object must keep it alive until it has
// been swapped out and no reference from BillExportOptions() is still in use.
std::atomic<const TBillExportOptions*> InstalledBillExportOptions{nullptr};

// Gives each phrase that this class creates for itself an ID and a name. The names are what a
// template refers to: 2453 pulls in other phrases by writing $PHRASE.FSReceivingParties$ and the
// like, so renaming a row means changing each text that mentions it. The ID ties a row to the
// defaults, the phrase lists and the upgrade tables below. Rows need no numeric order; 2096 comes
// before 2100, and then 2093 follows.
constexpr TPhraseName BillPhraseNames[] = {
    {2096, u"FSVatNo"},
    {2100, u"FSFundingCert"},
    {2093, u"FSCourt"},
    {2094, u"FSCaseNo"},
    {2092, u"FSMatterOf"},
    {2097, u"FSBetween"},
    {2095, u"FSCasePartyName"},
    {2099, u"FSCasePartyStatus"},
    {2091, u"FSCasePartyConjunction"},
    {2453, u"FSDescription"},
    {2109, u"FSCertificate"},
    {2105, u"FSCertificateHeading"},
    {2106, u"FSCertificatePAHeading"},
    {2108, u"FSCertificateConjunction"},
    {2103, u"FSCertificateSignature"},
    {2499, u"FSCertificateSignatureName"},
    {2500, u"FSCertificateSignatory"},
    {2110, u"FSCertificateCertify"},
    {2104, u"FSBriefDescription"},
    {2458, u"FSAssessmentAuthorities"},
    {2457, u"FSPayingPartiesCLSIPConjunction"},
    {2456, u"FSPayingPartiesIP"},
    {2501, u"FSPayingPartiesCLS"},
    {2455, u"FSAssessmentBasis"},
    {2454, u"FSReceivingParties"},
    {2372, u"FSSolicitorDetails"},
    {2120, u"FSSolicitorName"},
    {2121, u"FSSolicitorAddress"},
    {2369, u"FSSolicitorDX"},
    {2370, u"FSSolicitorTel"},
    {2373, u"FSSolicitorFax"},
    {2374, u"FSSolicitorEmail"},
    {2375, u"FSSolicitorWeb"},
    {2371, u"FSSolicitorRef"},
    {2125, u"FSDraftsmanRef"},
    {2367, u"FSBundleDescription"},
    {2319, u"FSBundleDraftsmanName"},
    {2302, u"FSBundleDraftsmanDescription"},
    {2280, u"Narrative"},
    {2279, u"EnhancementJustification"},
    {2282, u"PostNarrative"},
    {2347, u"DefaultCategoryDesc"},
    {2403, u"PartHeading"},
    {2346, u"PartDefaultCategory"},
    {2277, u"PartNarrative"},
    {2278, u"PartEnhancementJustification"},
    {2169, u"DocsTagRomanLower"},
    {2170, u"DocsTagRomanUpper"},
    {2171, u"DocsTagNumeric"},
    {2172, u"DocsTagAlphaLower"},
    {2173, u"DocsTagAlphaUpper"},
    {2174, u"DocsTagAlphaMixed"},
    {2005, u"WorkDoneHeading"},
    {2330, u"WorkDoneSubHeading"},
    {2024, u"WorkDoneTotal"},
    {2025, u"WorkDoneAmount"},
    {2390, u"DisbursementItem"},
    {2019, u"DisbursementsHeading"},
    {2336, u"DisbursementsSubHeading"},
    {2020, u"ScheduleReference"},
    {2344, u"ScheduleTitle"},
    {2021, u"ScheduleHeading"},
    {2180, u"ScheduleDate"},
    {2365, u"ScheduleDesc"},
    {2181, u"ScheduleTime"},
    {2178, u"ScheduleAmount"},
    {2297, u"ScheduleSummary"},
    {2465, u"CLSScheduleDescription"},
    {2368, u"InnerColumnAmountFormat"},
    {2049, u"RatesHeading"},
    {2053, u"RatesFromPart"},
    {2345, u"RatesCategoryHeading"},
    {2366, u"RatesCategoryHeadingBill"},
    {2126, u"RatesHourly"},
    {2127, u"RatesAdvocacy"},
    {2128, u"RatesCounsel"},
    {2129, u"RatesTW"},
    {2130, u"RatesTC"},
    {2131, u"RatesLO"},
    {2132, u"RatesEmail"},
    {2133, u"RatesLI"},
    {2134, u"RatesrLO"},
    {2052, u"RatesItemAmount"},
    {2220, u"ProcHeading"},
    {2383, u"ProcSchHeading"},
    {2329, u"ProcSubHeading"},
    {2397, u"ProcDate1"},
    {2398, u"ProcDate2"},
    {2337, u"ProcDescription"},
    {2320, u"ProcBriefDescription"},
    {2358, u"ProcItem"},
    {2382, u"ProcSASDesc"},
    {2376, u"ProcSASProfit"},
    {2379, u"ProcSASVatProfit"},
    {2377, u"ProcSASDisbs"},
    {2380, u"ProcSASVatDisbs"},
    {2378, u"ProcSASCounsel"},
    {2381, u"ProcSASVatCounsel"},
    {2391, u"ProcFASDesc"},
    {2399, u"ProcFASStd"},
    {2393, u"ProcFASSettlement"},
    {2400, u"ProcFASBoltOn"},
    {2401, u"ProcFASBundle"},
    {2402, u"ProcFASTravel"},
    {2239, u"ProcSummary"},
    {2034, u"ProcSummaryTotal"},
    {2217, u"PartyWorkSectionHeading"},
    {2331, u"PartyWorkSectionSubHeading"},
    {2037, u"PartyWorkHeading"},
    {2219, u"PartyWorkAdditionalDescription"},
    {2423, u"PartyWorkNarrative"},
    {2425, u"PartyWorkAttsHeading"},
    {2384, u"PartyWorkAttsSchHeading"},
    {2426, u"PartyWorkLongTCHeading"},
    {2385, u"PartyWorkLongTCSchHeading"},
    {2427, u"PartyWorkLongLOHeading"},
    {2418, u"PartyWorkLongLOSchHeading"},
    {2428, u"PartyWorkLongEOHeading"},
    {2419, u"PartyWorkLongEOSchHeading"},
    {2450, u"PartyWorkLongLIHeading"},
    {2421, u"PartyWorkLongLISchHeading"},
    {2451, u"PartyWorkPrepHeading"},
    {2422, u"PartyWorkPrepSchHeading"},
    {2218, u"PartyWorkMiscHeading"},
    {2386, u"PartyWorkMiscSchHeading"},
    {2179, u"PartyWorkCategoryHeading"},
    {2045, u"PartyWorkAttendance"},
    {2136, u"PartyWorkAttendanceSingle"},
    {2046, u"PartyWorkLongTC"},
    {2137, u"PartyWorkLongTCSingle"},
    {2404, u"PartyWorkLongLO"},
    {2408, u"PartyWorkLongLOSingle"},
    {2405, u"PartyWorkLongEO"},
    {2410, u"PartyWorkLongEOSingle"},
    {2407, u"PartyWorkLongLI"},
    {2412, u"PartyWorkLongLISingle"},
    {2424, u"PartyWorkPrep"},
    {2409, u"PartyWorkPrepSingle"},
    {2047, u"PartyWorkMisc"},
    {2138, u"PartyWorkMiscSingle"},
    {2359, u"PartyWorkAttendanceItem"},
    {2360, u"PartyWorkLongTCItem"},
    {2413, u"PartyWorkLongLOItem"},
    {2414, u"PartyWorkLongEOItem"},
    {2416, u"PartyWorkLongLIItem"},
    {2417, u"PartyWorkPrepItem"},
    {2361, u"PartyWorkMiscItem"},
    {2348, u"PartyWorkTC"},
    {2349, u"PartyWorkLO"},
    {2350, u"PartyWorkEmail"},
    {2351, u"PartyWorkLI"},
    {2352, u"PartyWorkrLO"},
    {2353, u"PartyWorkTCSingle"},
    {2354, u"PartyWorkLOSingle"},
    {2355, u"PartyWorkEmailSingle"},
    {2356, u"PartyWorkLISingle"},
    {2357, u"PartyWorkrLOSingle"},
    {2452, u"PWScheduleDesc"},
    {2043, u"PartyWorkSummary"},
    {2044, u"PartyWorkSummaryTotal"},
    {2003, u"DocumentsHeading"},
    {2387, u"DocumentsSchHeading"},
    {2332, u"DocumentsSubHeading"},
    {2362, u"DocumentsItem"},
    {2240, u"DocumentsSummary"},
    {2015, u"DocumentsSummaryTotal"},
    {2002, u"TWHeading"},
    {2388, u"TWSchHeading"},
    {2333, u"TWSubHeading"},
    {2363, u"TWItem"},
    {2241, u"TWSummary"},
    {2016, u"TWSummaryTotal"},
    {2315, u"SFHeading"},
    {2334, u"SFSubHeading"},
    {2325, u"SolicitorSF"},
    {2328, u"SolicitorCostsSF"},
    {2318, u"SFLimit"},
    {2326, u"CounselSF"},
    {2028, u"CostsHeading"},
    {2389, u"CostsSchHeading"},
    {2335, u"CostsSubHeading"},
    {2364, u"CostsItem"},
    {2242, u"CostsSummary"},
    {2030, u"CostsSummaryTotal"},
    {2149, u"CostsAttendingAssessment"},
    {2291, u"EnhBill"},
    {2292, u"EnhPart"},
    {2293, u"EnhCategory"},
    {2284, u"EnhFeeEarner"},
    {2294, u"EnhParty"},
    {2295, u"EnhPeriodic"},
    {2283, u"EnhSpecific"},
    {2151, u"EnhSought"},
    {2152, u"EnhRate"},
    {2153, u"EnhRateClass"},
    {2154, u"EnhOn"},
    {2265, u"EnhForBill"},
    {2259, u"EnhForPart"},
    {2260, u"EnhForCategory"},
    {2261, u"EnhForFeeEarner"},
    {2262, u"EnhForParty"},
    {2160, u"EnhForPeriodic"},
    {2161, u"EnhForSpecific"},
    {2268, u"EnhIncluded"},
    {2269, u"EnhExcluded"},
    {2267, u"EnhItems"},
    {2054, u"PartSummaryHeading"},
    {2055, u"PartSummaryItem"},
    {2460, u"CLSPartLimitationMax"},
    {2461, u"CLSPartLimitationMin"},
    {2462, u"CLSPartLimitationFix"},
    {2463, u"CLSPartLimitationPercentage"},
    {2308, u"IPPartLimitationMax"},
    {2309, u"IPPartLimitationMin"},
    {2310, u"IPPartLimitationFix"},
    {2311, u"IPPartLimitationPercentage"},
    {2056, u"BillSummaryHeading"},
    {2062, u"BillSummaryProfit"},
    {2063, u"BillSummaryProfitVat"},
    {2079, u"BillSummaryCore"},
    {2080, u"BillSummaryCoreVat"},
    {2081, u"BillSummaryEnh"},
    {2082, u"BillSummaryEnhVat"},
    {2083, u"BillSummaryAdv"},
    {2084, u"BillSummaryAdvVat"},
    {2064, u"BillSummaryCounsel"},
    {2065, u"BillSummaryCounselVat"},
    {2339, u"BillSummaryExpert"},
    {2340, u"BillSummaryExpertVat"},
    {2066, u"BillSummaryDisbs"},
    {2067, u"BillSummaryDisbsVat"},
    {2135, u"BillSummaryAssessmentFee"},
    {2464, u"LSCSummaryHeading"},
    {2068, u"LSCSummaryProfit"},
    {2069, u"LSCSummaryProfitVat"},
    {2085, u"LSCSummaryCore"},
    {2086, u"LSCSummaryCoreVat"},
    {2087, u"LSCSummaryEnh"},
    {2088, u"LSCSummaryEnhVat"},
    {2089, u"LSCSummaryAdv"},
    {2090, u"LSCSummaryAdvVat"},
    {2070, u"LSCSummaryCounsel"},
    {2071, u"LSCSummaryCounselVat"},
    {2342, u"LSCSummaryExpert"},
    {2343, u"LSCSummaryExpertVat"},
    {2072, u"LSCSummaryDisbs"},
    {2073, u"LSCSummaryDisbsVat"},
    {2074, u"LSCSummaryCosts"},
    {2075, u"LSCSummaryCostsVat"},
    {2470, u"ChronologyHeading"},
    {2479, u"PhaseUnassignedName"},
    {2475, u"PhaseHeadingIncurred"},
    {2493, u"PhaseHeadingAnticipated"},
    {2491, u"PhaseHeadingNonBudgeted"},
    {2489, u"PhaseHeadingUnassigned"},
    {2473, u"PhaseSummaryHeading"},
    {2472, u"PhaseSummaryItem"},
    {2480, u"PhasePartHeading"},
    {2490, u"PhasePartHeadingUnassigned"},
    {2494, u"PhasePartHeadingIncurred"},
    {2495, u"PhasePartHeadingAnticipated"},
    {2496, u"PhasePartHeadingNonBudgeted"},
    {2483, u"PhasePartSummaryIncurred"},
    {2497, u"PhasePartSummaryAnticipated"},
    {2498, u"PhasePartSummaryNonBudgeted"},
    {2486, u"PhasePartSummaryTotal"},
    {2341, u"BillSummaryFixedFee"},
    {2012, u"EnhCumulative"},
};

// Built-in wording by phrase ID: a note on the phrase, its simple text, a second simple text, the
// template and flags. Row 2367 shows the columns at work: $SIMPLETEXT$ stands for "Bundle For
// Assessment" and $SIMPLETEXT2$ for "Bill Of Costs of", while $DATA fields are filled from the
// bill. The backslash words are RTF, which counts font sizes in half-points, so \fs68 in that row
// asks for 34 points. Rows 2811 to 2816 have no entry in BillPhraseNames, so the table also words
// phrases that this class does not create itself.
constexpr TPhraseDefault BillPhraseDefaults[] = {
    {2096, nullptr, u"VAT REG No:", nullptr, u"|$SIMPLETEXT$| |$DATA.SolicitorVatNo$|", 0},
    {2100, nullptr, nullptr, nullptr, u"|$DATA.CLSFundingCertDetails[ddd mmmm yyyy]$|", 0},
    {2093, nullptr, nullptr, nullptr, u"{\\ul |$DATA.CourtTitle$|}", 0},
    {2094, nullptr, u"Case No:", nullptr, u"{\\ul |$SIMPLETEXT$| |$DATA.CaseNo$|}", 0},
    {2092, nullptr, u"IN THE MATTER OF", nullptr, u"||$SIMPLETEXT$| $DATA.Matterof$|", 0},
    {2097, nullptr, u"B E T W E E N", nullptr, nullptr, 0},
    {2095, nullptr, nullptr, nullptr, u"|$DATA.Description$|", 0},
    {2099, nullptr, nullptr, nullptr, u"{\\ul |$DATA.PARTYSTATUS$|}", 0},
    {2091, nullptr, u"and", nullptr, nullptr, 0},
    {2453, nullptr, nullptr, nullptr, u"|$PAR$||$PHRASE.FSReceivingParties$ ||$PHRASE.FSAssessmentBasis$ ||$PHRASE.FSPayingPartiesIP$ ||$PHRASE.FSPayingPartiesCLSIPConjunction$ ||$PHRASE.FSPayingPartiesCLS$ ||$PHRASE.FSAssessmentAuthorities$||$PAR$|", 0},
    {2109, nullptr, nullptr, nullptr, u"|$DATA.CertificateText$|", 0},
    {2106, nullptr, u"POST ASSESSMENT CERTIFICATES", nullptr, u"{\\b |$SIMPLETEXT$|}", 0},
    {2108, nullptr, u"or", nullptr, u"{\\b\\i |$SIMPLETEXT$|}", 0},
    {2103, nullptr, u"Signed …………………………………………………", nullptr, u"\\par |$SIMPLETEXT$|", 0},
    {2499, nullptr, u"Name:", nullptr, u"|$SIMPLETEXT$ ||$DATA.SolicitorConductingSolicitorDot$|.", 0},
    {2500, nullptr, u" in the firm of ", nullptr, u"|$DATA.SolicitorStatusDot$||$SIMPLETEXT$||$DATA.SolicitorNameDot$|.", 0},
    {2110, nullptr, u"I certify that:", nullptr, u"{\\b |$SIMPLETEXT$|}", 0},
    {2104, nullptr, u"Bill of Costs of ", nullptr, u"\\par |$SIMPLETEXT$||$DATA.ReceivingParties$|\\par ", 0},
    {2458, nullptr, u"pursuant to", nullptr, u"|$SIMPLETEXT$ ||$DATA.AssessmentAuthorities[ddd mmmm yyyy]$|", 0},
    {2457, nullptr, u"and", nullptr, u"||$SIMPLETEXT$|$IF.IsCLSandIP$|", 0},
    {2456, nullptr, u"and paid by", nullptr, u"||$SIMPLETEXT$ |$DATA.PayingParties$|", 0},
    {2501, nullptr, u"in accordance with the Community Legal Service (Funding) Order 2007 and Section 6 of the Standard Civil Contract 2024", nullptr, u"||$SIMPLETEXT$|$IF.IsCLS$|", 0},
    {2455, nullptr, u"to be assessed on the", nullptr, u"|$SIMPLETEXT$ ||$DATA.AssessmentBasis$|", 0},
    {2454, nullptr, u"Bill of Costs of", nullptr, u"|$SIMPLETEXT$ ||$DATA.ReceivingParties$|", 0},
    {2372, nullptr, nullptr, nullptr, u"|$PHRASE.FSSolicitorName$ \\par ||$PHRASE.FSSolicitorAddress$ \\par\\par ||$PHRASE.FSSolicitorDX$ \\par\\par ||$PHRASE.FSSolicitorTel$ \\par\\par ||$PHRASE.FSSolicitorFax$ \\par\\par ||$PHRASE.FSSolicitorEmail$ \\par\\par ||$PHRASE.FSSolicitorWeb$ \\par\\par ||$PHRASE.FSSolicitorRef$|| $PHRASE.FSDraftsmanRef$|", 0},
    {2120, nullptr, nullptr, nullptr, u"|$DATA.SolicitorName$|", 0},
    {2121, nullptr, nullptr, nullptr, u"|$DATA.SolicitorAddress$|", 0},
    {2369, nullptr, u"DX:", nullptr, u"||$SIMPLETEXT$ |$DATA.SolicitorDX$|", 0},
    {2370, nullptr, u"Tel:", nullptr, u"||$SIMPLETEXT$ |$DATA.SolicitorTel$|", 0},
    {2373, nullptr, u"Fax:", nullptr, u"||$SIMPLETEXT$ |$DATA.SolicitorFax$|", 0},
    {2374, nullptr, u"Email:", nullptr, u"||$SIMPLETEXT$ |$DATA.SolicitorEmail$|", 0},
    {2375, nullptr, nullptr, nullptr, u"||$SIMPLETEXT$ |$DATA.SolicitorWeb$|", 0},
    {2371, nullptr, u"Ref:", nullptr, u"||$SIMPLETEXT$ |$DATA.SolicitorRef$|", 0},
    {2125, nullptr, nullptr, nullptr, u"| ($DATA.DraftsmanRef$)|", 0},
    {2367, nullptr, u"Bundle For Assessment", u"Bill Of Costs of", u"{\\b\\fs68 |$SIMPLETEXT$ }\\par |{\\fs48 ||$SIMPLETEXT2$ |$DATA.ReceivingParties$|}", 0},
    {2319, nullptr, nullptr, nullptr, u"{\\b |$DATA.DraftsmanFirm$|}", 0},
    {2302, nullptr, nullptr, nullptr, u"|$DATA.DraftsmanDescription$|", 0},
    {2815, nullptr, nullptr, nullptr, u"|$DATA.BillHeader[dd/mm/yy]$|", 0},
    {2816, nullptr, nullptr, nullptr, u"|$DATA.BillFooter[dd/mm/yy]$|", 0},
    {2280, nullptr, nullptr, nullptr, u"|$DATA.Narrative$|", 0},
    {2279, nullptr, nullptr, nullptr, u"|$DATA.EnhancementDescription$|", 0},
    {2282, nullptr, nullptr, nullptr, u"|$DATA.PropertyDescription$||\\par \\par $DATA.DocsTagExplanation$|", 0},
    {2347, nullptr, u"All work carried out by", u"except where stated otherwise", u"||$SIMPLETEXT$| $DATA.DefaultCategoryName$ |$SIMPLETEXT2$||", 0},
    {2403, nullptr, nullptr, nullptr, u"{\\b\\ul |Part $DATA.PartNo[o]$|| - $DATA.Description$|| $DATA.DateRange[dd/mm/yy]$|| ($DATA.SpecialCLSIPPartHeading$)|}|\\par\\par $DATA.AdditionalDescription$|", 0},
    {2346, nullptr, nullptr, nullptr, u"|$PHRASE.DefaultCategoryDesc$|", 0},
    {2277, nullptr, nullptr, nullptr, u"|$DATA.PartNarrative$|", 0},
    {2278, nullptr, nullptr, nullptr, u"|$DATA.PartEnhJustification$|", 0},
    {2169, nullptr, u"Items marked with roman numerals refer to items contained within the correspondence and not claimed elsewhere.", nullptr, nullptr, 0},
    {2170, nullptr, u"Items marked with roman numerals refer to items contained within the correspondence and not claimed elsewhere.", nullptr, nullptr, 0},
    {2171, nullptr, u"Items marked with numbers refer to items contained within the correspondence and not claimed elsewhere.", nullptr, nullptr, 0},
    {2172, nullptr, u"Items marked with lower case characters refer to items contained within the correspondence and not claimed elsewhere.", nullptr, nullptr, 0},
    {2173, nullptr, u"Items marked with upper case characters refer to items contained within the correspondence and not claimed elsewhere.", nullptr, nullptr, 0},
    {2174, nullptr, u"Items marked with mixed case characters refer to items contained within the correspondence and not claimed elsewhere.", nullptr, nullptr, 0},
    {2005, nullptr, u"Attendances upon and correspondence with", nullptr, u"{\\b\\ul |$SIMPLETEXT$|}", 0},
    {2330, u"Text that appears below the Work Done heading", nullptr, nullptr, u"|$SIMPLETEXT$|", 0},
    {2024, nullptr, u"Total Costs", nullptr, u"|$SIMPLETEXT$ ||$DATA.VatRateIfMulti[xx.o%]$|", 0},
    {2025, u"The amount for the work done", nullptr, nullptr, u"|$DATA.Amount[£stxx.oo]$|", 0},
    {2390, nullptr, nullptr, nullptr, u"|$DATA.Description$ ||(Invoice No: $DATA.InvoiceNo$) ||(Invoice Date: $DATA.InvoiceDate[dd/mm/yy]$) ||($DATA.PercentageIfActive[xx.o]$% |of $DATA.OriginalDisbursementAmount[£txx.oo]$ |claimed) ||$DATA.Estimated$ ||$DATA.Receipt$ ||$DATA.Invoice$ ||$DATA.Paid$ |", 0},
    {2019, nullptr, u"Miscellaneous Disbursements", nullptr, u"{\\b\\ul |$SIMPLETEXT$|}", 0},
    {2336, u"Text that appears after the Disbursements Heading", nullptr, nullptr, u"|$SIMPLETEXT$|", 0},
    {2020, nullptr, u"See Schedule", nullptr, u"|$SIMPLETEXT$ ||$NEXTSCHNO$|", 0},
    {2344, u"The title of the schedule of work done", u" Schedule of Work Done", nullptr, u"{\\b\\ul\\fs32|$SIMPLETEXT$|}", 0},
    {2021, nullptr, u"Schedule", nullptr, u"{\\b\\ul |$SIMPLETEXT$ ||$NEXTSCHNO$|| - Part $DATA.PartNoIfMulti[o]$|| - $DATA.ScheduleHeading$|| (Vat at $DATA.VatRateIfMulti[xx.o%]$)|}", 0},
    {2180, nullptr, nullptr, nullptr, u"|$DATA.Date[dd/mm/yyyy]$|", 0},
    {2365, nullptr, nullptr, nullptr, u"|$DATA.Description$ ||($DATA.CategoryItemNameNonDefault$) ||($DATA.RateClassNonDefaultShort$ rate) ||$DATA.ItemEnhMarkers[xx.o]$| |$DATA.Estimated$ ||$DATA.PrintOut$ |", 0},
    {2181, nullptr, nullptr, nullptr, u"|$DATA.TimeRC[h:mm]$ ||$DATA.ItemsRC[o]$ ||$DATA.LumpSum[(£txx.oo)]$ |", 0},
    {2178, nullptr, nullptr, nullptr, u"|$DATA.Amount[(£txx.oo)]$ ||$DATA.LumpSum[(£txx.oo)]$ |", 0},
    {2297, nullptr, u"Engaged:", nullptr, u"|$DATA.CategorySummaryNameNonDefault$ ||$SIMPLETEXT$ ||($DATA.RateClassNonDefaultShort$ rate) |", 0},
    {2465, u"Title of the schedule of inter partes costs at Legal Aid rates", u"Schedule of inter partes costs at Legal Aid prescribed rates", nullptr, u"|$PAR$|\\qc\\fs28 |$SIMPLETEXT$||$PAR$|", 0},
    {2368, u"The formatting for figures that appear to the left of the main columns", nullptr, nullptr, u"[£stxx.oo]", pdFormatOnly | pdNoStyleFormatting},
    {2049, nullptr, u"Rates Utilised", nullptr, u"{\\b\\ul |$SIMPLETEXT$|}", 0},
    {2053, nullptr, u"Rates as per Part", nullptr, u"||$SIMPLETEXT$ |$DATA.RatesFromPart[o]$|", 0},
    {2345, nullptr, nullptr, nullptr, u"|{\\ul $DATA.CategoryRatesNameNonDefault$}|", 0},
    {2366, nullptr, nullptr, nullptr, u"|{\\ul $DATA.CategoryRatesName$}|", 0},
    {2126, nullptr, u"Preparation", nullptr, nullptr, 0},
    {2127, nullptr, u"Advocacy", nullptr, nullptr, 0},
    {2128, u"Text to describe the Counsel rate", u"Counsel", nullptr, nullptr, 0},
    {2129, nullptr, u"Travelling & Waiting", nullptr, nullptr, 0},
    {2130, nullptr, u"Telephone Calls", nullptr, nullptr, 0},
    {2131, nullptr, u"Letters Out", nullptr, nullptr, 0},
    {2132, nullptr, u"Emails", nullptr, nullptr, 0},
    {2133, nullptr, u"Letters In", nullptr, nullptr, 0},
    {2134, nullptr, u"Routine Letters Out", nullptr, nullptr, 0},
    {2052, nullptr, nullptr, nullptr, u"|$DATA.Rate[£txx.oo]$|", 0},
    {2220, nullptr, nullptr, nullptr, u"|{\\b\\ul $SIMPLETEXT$}|", 0},
    {2383, u"Procedural Steps Heading in the documents schedule", u"Procedural Step dated", nullptr, u"|$SIMPLETEXT$|| $DATA.Date[dd/mm/yy]$|", 0},
    {2329, u"Text that appears beneath the Procedural Step Heading", nullptr, nullptr, u"|$SIMPLETEXT$|", 0},
    {2397, nullptr, nullptr, nullptr, u"|{\\b\\ul $DATA.Date[yyyy]$}|", 0},
    {2398, nullptr, nullptr, nullptr, u"|{\\b\\ul $DATA.Date[ddd mmmm]$}|", 0},
    {2337, nullptr, nullptr, nullptr, u"|$DATA.ProcDescription$|", 0},
    {2320, nullptr, nullptr, nullptr, u"|$DATA.BriefDescription$|", 0},
    {2358, nullptr, nullptr, nullptr, u"|$DATA.DescriptionWithProcCategory$ ||($DATA.CategoryItemNameIfDifferent$) ||: $DATA.TimeRC[hhhh_mmmm]$ ||: $DATA.ItemsRC[o]$ ||: $DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) ||$DATA.ItemEnhMarkers[xx.o]$| |$DATA.Estimated$ ||$DATA.PrintOut$ |", 0},
    {2382, u"Description for Summarily Asssessed Costs.", u"Costs summarily assessed at:", nullptr, nullptr, 0},
    {2376, u"Text for Summarily Asssessed Profit Costs.", u"Profit Costs:", nullptr, nullptr, 0},
    {2379, u"Text for VAT on Summarily Asssessed Profit Costs.", u"VAT:", nullptr, nullptr, 0},
    {2377, u"Text for Summarily Asssessed Disbursements.", u"Disbursements:", nullptr, nullptr, 0},
    {2380, u"Text for VAT on Summarily Asssessed Disbursements.", u"VAT:", nullptr, nullptr, 0},
    {2378, u"Text for Summarily Asssessed Counsel Fees.", u"Counsel Fees:", nullptr, nullptr, 0},
    {2381, u"Text for VAT on Summarily Asssessed Counsel Fees.", u"VAT:", nullptr, nullptr, 0},
    {2391, u"Text to describe costs under FAS", u"Costs claimed under the Family Advocacy Scheme:", nullptr, nullptr, 0},
    {2399, u"Text to describe the FAS Standard Fee", u"Standard Fee", nullptr, u"|$SIMPLETEXT$|| ($DATA.FASStandardFeeUnits[x.o]$)|", 0},
    {2393, u"Text to describe the FAS Settlement Fee", u"Settlement Fee", nullptr, nullptr, 0},
    {2400, u"Text to describe the FAS Bolt-On Fee", u"Bolt-Ons", nullptr, u"|$SIMPLETEXT$|| ($DATA.FASBoltOnDescription[xx.o%]$)|", 0},
    {2401, u"Text to describe the FAS Bundle Bolt-On Fee", u"Bundle Bolt-Ons", nullptr, u"|$SIMPLETEXT$|| ($DATA.FASBundleDescription$)|", 0},
    {2402, u"Text to describe the FAS Travel Bolt-On Fee", u"Travel Bolt-Ons", nullptr, u"|$SIMPLETEXT$|| ($DATA.FASTravelDescription[o]$)|", 0},
    {2239, u"The summary items for the procedural step", u"Engaged:", nullptr, u"|$DATA.CategorySummaryNameNonDefault$ ||$SIMPLETEXT$ ||$DATA.TimeRC[hhhh_mmmm]$ ||$DATA.ItemsRC[o]$ ||$DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) |", 0},
    {2034, u"The text used for the total of the procedural step summary", nullptr, nullptr, u"|$DATA.Amount[£stxx.oo]$|", 0},
    {2217, u"Heading that appears before any party work", nullptr, nullptr, u"|{\\b\\ul $SIMPLETEXT$}|", 0},
    {2331, u"Text that appears below the Party Work Section Heading", nullptr, nullptr, u"|$SIMPLETEXT$|", 0},
    {2037, nullptr, nullptr, nullptr, u"{\\b\\ul |$DATA.PartyName$|| (Vat at $DATA.VatRateIfMulti[xx.o%]$)|}", 0},
    {2219, nullptr, nullptr, nullptr, u"||$SIMPLETEXT$ |$DATA.PartyAdditionalDescription$|", 0},
    {2423, u"Mini narrative for each party and specific to each part", nullptr, nullptr, u"||$SIMPLETEXT$ |$DATA.PartyNarrative$|", 0},
    {2425, u"Optional Heading for Party Work Attendances", nullptr, nullptr, nullptr, 0},
    {2384, u"Party Work Attendances Heading in the documents schedule", u"Attendances on", nullptr, u"|$SIMPLETEXT$|| $DATA.Partyname$|| by $DATA.CategoryFENameNonDefault$|", 0},
    {2426, u"Optional Heading for Party Work Long Telephone Calls", nullptr, nullptr, nullptr, 0},
    {2385, u"Party Work Long Telephone Calls Heading in the documents schedule", u"Long Telephone Calls on", nullptr, u"|$SIMPLETEXT$|| $DATA.Partyname$|| by $DATA.CategoryFENameNonDefault$|", 0},
    {2427, u"Optional Heading for Party Work Long Letters Out", nullptr, nullptr, nullptr, 0},
    {2418, u"Party Work Long Letters Out Heading in the documents schedule", u"Long Letters Out to", nullptr, u"|$SIMPLETEXT$|| $DATA.Partyname$|| by $DATA.CategoryFENameNonDefault$|", 0},
    {2428, u"Optional Heading for Party Work Long Emails", nullptr, nullptr, nullptr, 0},
    {2419, u"Party Work Emails Heading in the documents schedule", u"Long Emails to", nullptr, u"|$SIMPLETEXT$|| $DATA.Partyname$|| by $DATA.CategoryFENameNonDefault$|", 0},
    {2450, u"Optional Heading for Party Work Long Letters In", nullptr, nullptr, nullptr, 0},
    {2421, u"Party Work Long Letters In Heading in the documents schedule", u"Long Letters In from", nullptr, u"|$SIMPLETEXT$|| $DATA.Partyname$|| by $DATA.CategoryFENameNonDefault$|", 0},
    {2451, u"Optional Heading for Party Work Preparation", u"Preparation", nullptr, u"|$SIMPLETEXT$|", 0},
    {2422, u"Party Work Preparation Heading in the documents schedule", u"Preparation work in connection with", nullptr, u"|$SIMPLETEXT$|| $DATA.Partyname$|| by $DATA.CategoryFENameNonDefault$|", 0},
    {2218, nullptr, nullptr, nullptr, u"|{\\ul $DATA.PartyMiscHeading$}| $SIMPLETEXT$||", 0},
    {2386, u"Party Work Misc Attendances Heading in the documents schedule", u"Miscellaneous Attendances on", nullptr, u"|$SIMPLETEXT$|| $DATA.Partyname$|| by $DATA.CategoryFENameNonDefault$|", 0},
    {2179, nullptr, nullptr, nullptr, u"|{\\ul $DATA.CategoryItemNameNonDefault$}|", 0},
    {2045, nullptr, u"personal attendances:", nullptr, u"|$DATA.AttsCount[o]$ ||$SIMPLETEXT$|", 0},
    {2136, nullptr, u"personal attendance:", nullptr, u"|$DATA.AttsCount[o]$ ||$SIMPLETEXT$|", 0},
    {2046, nullptr, u"long telephone calls:", nullptr, u"|$DATA.LongTCCount[o]$ ||$SIMPLETEXT$|", 0},
    {2137, nullptr, u"long telephone call:", nullptr, u"|$DATA.LongTCCount[o]$ ||$SIMPLETEXT$|", 0},
    {2404, u"Text that precedes long letters out when there is more than 1 attendance. Typically used to describe the number of letters.", u"long letters out:", nullptr, u"|$DATA.LongLOCount[o]$ ||$SIMPLETEXT$|", 0},
    {2408, u"Text that precedes long letters out when there is 1 attendance. Typically used to describe the number of letters.", u"long letter out:", nullptr, u"|$DATA.LongLOCount[o]$ ||$SIMPLETEXT$|", 0},
    {2405, u"Text that precedes long emails when there is more than 1 attendance. Typically used to describe the number of emails.", u"long emails:", nullptr, u"|$DATA.LongEOCount[o]$ ||$SIMPLETEXT$|", 0},
    {2410, u"Text that precedes long emails when there is 1 attendance. Typically used to describe the number of emails.", u"long email:", nullptr, u"|$DATA.LongEOCount[o]$ ||$SIMPLETEXT$|", 0},
    {2407, u"Text that precedes long letters in when there is more than 1 attendance. Typically used to describe the number of letters.", u"long letters in:", nullptr, u"|$DATA.LongLICount[o]$ ||$SIMPLETEXT$|", 0},
    {2412, u"Text that precedes long letters in when there is 1 attendance. Typically used to describe the number of letters.", u"long letter in:", nullptr, u"|$DATA.LongLICount[o]$ ||$SIMPLETEXT$|", 0},
    {2424, u"Text that precedes party preparation items when there is more than 1 attendance. Typically used to describe the number of items.", u"Preparation items:", nullptr, u"|$DATA.PrepCount[o]$ ||$SIMPLETEXT$|", 0},
    {2409, u"Text that precedes party preparation when there is 1 attendance. Typically used to describe the number of items.", u"Preparation item:", nullptr, u"|$DATA.PrepCount[o]$ ||$SIMPLETEXT$|", 0},
    {2047, nullptr, u"miscellaneous attendances:", nullptr, u"|$DATA.MiscCount[o]$ ||$SIMPLETEXT$|", 0},
    {2138, nullptr, u"miscellaneous attendance:", nullptr, u"|$DATA.MiscCount[o]$ ||$SIMPLETEXT$|", 0},
    {2359, nullptr, nullptr, nullptr, u"|$DATA.Date[d/m/yy]$ - ||$DATA.Description$ ||: $DATA.TimeRC[hhhh_mmmm]$ ||: $DATA.ItemsRC[o]$ ||: $DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) ||$DATA.ItemEnhMarkers[xx.o]$| |$DATA.Estimated$ ||$DATA.PrintOut$ |", 0},
    {2360, nullptr, nullptr, nullptr, u"|$DATA.Date[d/m/yy]$ - ||$DATA.Description$ ||: $DATA.TimeRC[hhhh_mmmm]$ ||: $DATA.ItemsRC[o]$ ||: $DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) ||$DATA.ItemEnhMarkers[xx.o]$| |$DATA.Estimated$ ||$DATA.PrintOut$ |", 0},
    {2413, u"The long letters out for a party", nullptr, nullptr, u"|$DATA.Date[d/m/yy]$ - ||$DATA.Description$ ||: $DATA.TimeRC[hhhh_mmmm]$ ||: $DATA.ItemsRC[o]$ ||: $DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) ||$DATA.ItemEnhMarkers[xx.o]$| |$DATA.Estimated$ ||$DATA.PrintOut$ |", 0},
    {2414, u"The long emails for a party", nullptr, nullptr, u"|$DATA.Date[d/m/yy]$ - ||$DATA.Description$ ||: $DATA.TimeRC[hhhh_mmmm]$ ||: $DATA.ItemsRC[o]$ ||: $DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) ||$DATA.ItemEnhMarkers[xx.o]$| |$DATA.Estimated$ ||$DATA.PrintOut$ |", 0},
    {2416, u"The long letters in for a party", nullptr, nullptr, u"|$DATA.Date[d/m/yy]$ - ||$DATA.Description$ ||: $DATA.TimeRC[hhhh_mmmm]$ ||: $DATA.ItemsRC[o]$ ||: $DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) ||$DATA.ItemEnhMarkers[xx.o]$| |$DATA.Estimated$ ||$DATA.PrintOut$ |", 0},
    {2417, u"The party preparation items", nullptr, nullptr, u"|$DATA.Date[d/m/yy]$ - ||$DATA.Description$ ||: $DATA.TimeRC[hhhh_mmmm]$ ||: $DATA.ItemsRC[o]$ ||: $DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) ||$DATA.ItemEnhMarkers[xx.o]$| |$DATA.Estimated$ ||$DATA.PrintOut$ |", 0},
    {2361, nullptr, nullptr, nullptr, u"|$DATA.Date[d/m/yy]$ - ||$DATA.Description$ ||: $DATA.TimeRC[hhhh_mmmm]$ ||: $DATA.ItemsRC[o]$ ||: $DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) ||$DATA.ItemEnhMarkers[xx.o]$| |$DATA.Estimated$ ||$DATA.PrintOut$ |", 0},
    {2348, nullptr, u"telephone calls", nullptr, u"|$DATA.Items[o]$ ||$SIMPLETEXT$|| $DATA.ItemEnhMarkers[x.o]$| ", 0},
    {2349, nullptr, u"letters out", nullptr, u"|$DATA.Items[o]$ ||$SIMPLETEXT$|| $DATA.ItemEnhMarkers[x.o]$| ", 0},
    {2350, nullptr, u"emails out", nullptr, u"|$DATA.Items[o]$ ||$SIMPLETEXT$|| $DATA.ItemEnhMarkers[x.o]$| ", 0},
    {2351, nullptr, u"letters in", nullptr, u"|$DATA.Items[o]$ ||$SIMPLETEXT$|| $DATA.ItemEnhMarkers[x.o]$| ", 0},
    {2352, nullptr, u"routine letters out", nullptr, u"|$DATA.Items[o]$ ||$SIMPLETEXT$|| $DATA.ItemEnhMarkers[x.o]$| ", 0},
    {2353, nullptr, u"telephone call", nullptr, u"|$DATA.Items[o]$ ||$SIMPLETEXT$|| $DATA.ItemEnhMarkers[x.o]$| ", 0},
    {2354, nullptr, u"letter out", nullptr, u"|$DATA.Items[o]$ ||$SIMPLETEXT$|| $DATA.ItemEnhMarkers[x.o]$| ", 0},
    {2355, nullptr, u"email out", nullptr, u"|$DATA.Items[o]$ ||$SIMPLETEXT$|| $DATA.ItemEnhMarkers[x.o]$| ", 0},
    {2356, nullptr, u"letter in", nullptr, u"|$DATA.Items[o]$ ||$SIMPLETEXT$|| $DATA.ItemEnhMarkers[x.o]$| ", 0},
    {2357, nullptr, u"routine letter out", nullptr, u"|$DATA.Items[o]$ ||$SIMPLETEXT$|| $DATA.ItemEnhMarkers[x.o]$| ", 0},
    {2452, u"Party Work attendance description in the documents schedule.", nullptr, nullptr, u"|$DATA.Description$ ||($DATA.RateClassNonDefaultShort$ rate) ||$DATA.ItemEnhMarkers[xx.o]$| |$DATA.Estimated$ ||$DATA.PrintOut$ |", 0},
    {2043, u"The summary items for the party", u"Engaged:", nullptr, u"|$SIMPLETEXT$ ||$DATA.TimeRC[hhhh_mmmm]$ ||$DATA.ItemsRC[o]$ ||$DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) |", 0},
    {2044, u"The text used for the total of the party work summary", nullptr, nullptr, u"|$DATA.Amount[£stxx.oo]$|", 0},
    {2003, nullptr, u"Documents", nullptr, u"{\\b\\ul |$SIMPLETEXT$|| (Vat at $DATA.VatRateIfMulti[xx.o%]$)|}", 0},
    {2387, u"Documents Heading in the documents schedule", u"Documents", nullptr, nullptr, 0},
    {2332, u"Text that appears after the Documents Heading", nullptr, nullptr, u"|$SIMPLETEXT$|", 0},
    {2362, nullptr, nullptr, nullptr, u"|$DATA.Date[d/m/yy]$ - ||$DATA.Description$ ||($DATA.CategoryItemNameNonDefault$) ||: $DATA.TimeRC[hhhh_mmmm]$ ||: $DATA.ItemsRC[o]$ ||: $DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) ||$DATA.ItemEnhMarkers[xx.o]$| |$DATA.Estimated$ ||$DATA.PrintOut$ |", 0},
    {2240, u"The summary items for the documents", u"Engaged:", nullptr, u"|$DATA.CategorySummaryNameNonDefault$ ||$SIMPLETEXT$ ||$DATA.TimeRC[hhhh_mmmm]$ ||$DATA.ItemsRC[o]$ ||$DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) |", 0},
    {2015, u"The text used for the total of the documents summary", nullptr, nullptr, u"|$DATA.Amount[£stxx.oo]$|", 0},
    {2002, nullptr, u"Travelling & Waiting", nullptr, u"{\\b\\ul |$SIMPLETEXT$|| (Vat at $DATA.VatRateIfMulti[xx.o%]$)|}", 0},
    {2388, u"Travelling & Waiting Heading in the documents schedule", u"Travelling & Waiting", nullptr, nullptr, 0},
    {2333, u"Text that appears after the Travelling & Waiting Heading", nullptr, nullptr, u"|$SIMPLETEXT$|", 0},
    {2363, nullptr, nullptr, nullptr, u"|$DATA.Date[d/m/yy]$ - ||$DATA.Description$ ||($DATA.CategoryItemNameNonDefault$) ||: $DATA.TimeRC[hhhh_mmmm]$ ||: $DATA.ItemsRC[o]$ ||: $DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) ||$DATA.ItemEnhMarkers[xx.o]$| |$DATA.Estimated$ ||$DATA.PrintOut$ |", 0},
    {2241, u"The summary items for the Travelling & Waiting", u"Engaged:", nullptr, u"|$DATA.CategorySummaryNameNonDefault$ ||$SIMPLETEXT$ ||$DATA.TimeRC[hhhh_mmmm]$ ||$DATA.ItemsRC[o]$ ||$DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) |", 0},
    {2016, u"The text used for the total of the Travelling & Waiting summary", nullptr, nullptr, u"|$DATA.Amount[£stxx.oo]$|", 0},
    {2315, u"Heading for the Success Fees Section", u"Additional Liabilities", nullptr, u"{\\b\\ul |$SIMPLETEXT$|| (Vat at $DATA.VatRateIfMulti[xx.o%]$)|}", 0},
    {2334, u"Text that appears after the Success Fees Heading", nullptr, nullptr, u"|$SIMPLETEXT$|", 0},
    {2325, nullptr, u"Solicitor's success fee", nullptr, u"|$SIMPLETEXT$|| at $DATA.Percentage[xx.o%]$|| (on $DATA.SuccessFeeOn[£txx.oo]$)||$DATA.SFLimit$|| (Vat at $DATA.VatRateIfMulti[xx.o%]$)|", 0},
    {2328, u"Success Fee on Costs of Assessment", u"Success fee on costs of bill preparation", nullptr, u"|$SIMPLETEXT$|| at $DATA.Percentage[xx.o%]$|| (on $DATA.SuccessFeeOn[£txx.oo]$)||$DATA.SFLimit$|| (Vat at $DATA.VatRateIfMulti[xx.o%]$)|", 0},
    {2318, nullptr, u"but limited pro rata to", nullptr, u"| $DATA.UnlimitedAmount[£txx.oo]$|| $SIMPLETEXT$|| $DATA.LimitPercentage[xx%]$|| of $DATA.Damages[£txx.oo]$|", 0},
    {2326, nullptr, u"Success fee for Counsel ", nullptr, u"|$SIMPLETEXT$||$DATA.Description$|| at $DATA.Percentage[xx.o%]$|| (on $DATA.SuccessFeeOn[£txx.oo]$)|| (Vat at $DATA.VatRateIfMulti[xx.o%]$)|", 0},
    {2028, nullptr, u"Costs of preparing the bill", nullptr, u"{\\b\\ul |$SIMPLETEXT$|| (Vat at $DATA.VatRateIfMulti[xx.o%]$)|}", 0},
    {2389, u"Costs of Assessment Heading in the documents schedule", u"Costs of Preparing the bill", nullptr, nullptr, 0},
    {2335, u"Text that appears after the Costs Heading", nullptr, nullptr, u"|$SIMPLETEXT$|", 0},
    {2364, nullptr, nullptr, nullptr, u"|$DATA.Date[d/m/yy]$ - ||$DATA.Description$ ||($DATA.CategoryItemNameNonDefault$) ||: $DATA.TimeRC[hhhh_mmmm]$ ||: $DATA.ItemsRC[o]$ ||: $DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) ||$DATA.ItemEnhMarkers[xx.o]$| |$DATA.Estimated$ ||$DATA.PrintOut$ |", 0},
    {2242, u"The summary items for the Costs of Assessment", u"Engaged:", nullptr, u"|$DATA.CategorySummaryNameNonDefault$ ||$SIMPLETEXT$ ||$DATA.TimeRC[hhhh_mmmm]$ ||$DATA.ItemsRC[o]$ ||$DATA.LumpSum[(£txx.oo)]$ ||($DATA.RateClassNonDefaultShort$ rate) |", 0},
    {2030, u"The text used for the total of the Costs of Assessment summary", nullptr, nullptr, u"|$DATA.Amount[£stxx.oo]$|", 0},
    {2149, nullptr, u"Attending Assessment", nullptr, nullptr, 0},
    {2811, u"The Costs Draftsman's fee when claimed as a disbursement", u"Costs Draftsman's fee for preparing bill.", nullptr, nullptr, 0},
    {2813, u"The Costs Draftsman's fee when claimed as a lump sum profit cost", u"Costs Draftsman's fee for preparing bill.", nullptr, nullptr, 0},
    {2812, u"The Costs Draftsman's fee when claimed at a pseudo-hourly rate", u"Costs Draftsman's fee for preparing bill.", nullptr, nullptr, 0},
    {2814, u"The Costs Draftsman's minimum fee if applicable", u" (minimum fee)", nullptr, nullptr, 0},
    {2291, nullptr, nullptr, nullptr, u"|$PHRASE.EnhSought$ |||$PHRASE.EnhRate$| $DATA.BillEnhRate[xx.o]$% ||(|$PHRASE.EnhOn$ | $DATA.EnhOn[£txx.oo]$) ||$PHRASE.EnhForBill$ ||$DATA.EnhPhrase$|", 0},
    {2292, nullptr, nullptr, nullptr, u"|$PHRASE.EnhSought$ |||$PHRASE.EnhRate$| $DATA.PartEnhRate[xx.o]$% ||(|$PHRASE.EnhOn$ | $DATA.EnhOn[£txx.oo]$) ||$PHRASE.EnhForPart$ ||$DATA.EnhPhrase$|", 0},
    {2293, nullptr, nullptr, nullptr, u"|$PHRASE.EnhSought$ |||$PHRASE.EnhRate$| $DATA.CategoryEnhRate[xx.o]$% ||(|$PHRASE.EnhOn$ | $DATA.EnhOn[£txx.oo]$) |||$PHRASE.EnhForCategory$| $DATA.CategoryItemNameAbsolute$ ||$DATA.EnhPhrase$|", 0},
    {2284, nullptr, nullptr, nullptr, u"|$PHRASE.EnhSought$ |||$PHRASE.EnhRate$| $DATA.FeeEarnerEnhRate[xx.o]$% ||(|$PHRASE.EnhOn$ | $DATA.EnhOn[£txx.oo]$) |||$PHRASE.EnhForFeeEarner$| $DATA.FeeEarnerInitials$ |||$PHRASE.EnhRateClass$|  $DATA.RateClassIfMixed$ rate |", 0},
    {2294, nullptr, nullptr, nullptr, u"|$PHRASE.EnhSought$ |||$PHRASE.EnhRate$| $DATA.PartyEnhRate[xx.o]$% ||(|$PHRASE.EnhOn$ | $DATA.EnhOn[£txx.oo]$) |||$PHRASE.EnhForParty$| $DATA.PartyName$ ||$DATA.EnhPhrase$|", 0},
    {2295, nullptr, nullptr, nullptr, u"|$PHRASE.EnhSought$ |||$PHRASE.EnhRate$| $DATA.PeriodicEnhRate[xx.o]$% ||(|$PHRASE.EnhOn$ | $DATA.EnhOn[£txx.oo]$) ||$PHRASE.EnhForPeriodic$ ||$DATA.PeriodicEnhFullDescription$ ||$DATA.EnhPhrase$|", 0},
    {2283, nullptr, nullptr, nullptr, u"|$PHRASE.EnhSought$ |||$PHRASE.EnhRate$| $DATA.SpecificEnhRate[xx.o]$% ||(|$PHRASE.EnhOn$ | $DATA.EnhOn[£txx.oo]$) ||$PHRASE.EnhForSpecific$ |||$PHRASE.EnhRateClass$|  $DATA.RateClassIfMixed$ rate|", 0},
    {2151, nullptr, u"Enhancement sought", nullptr, nullptr, 0},
    {2152, nullptr, u"at", nullptr, nullptr, 0},
    {2153, nullptr, u"at", nullptr, nullptr, 0},
    {2154, nullptr, u"on", nullptr, nullptr, 0},
    {2259, nullptr, u"for work in this part", nullptr, nullptr, 0},
    {2260, nullptr, u"for work carried out by", nullptr, nullptr, 0},
    {2261, nullptr, u"for work carried out by", nullptr, nullptr, 0},
    {2262, nullptr, u"for work in connection with the", nullptr, nullptr, 0},
    {2160, nullptr, u"for", nullptr, nullptr, 0},
    {2161, nullptr, u"for specific items", nullptr, nullptr, 0},
    {2268, nullptr, u"marked", nullptr, nullptr, 0},
    {2269, nullptr, u"save those marked", nullptr, nullptr, 0},
    {2267, nullptr, u"on items", nullptr, nullptr, 0},
    {2054, nullptr, u"S U M M A R Y", nullptr, u"{\\ul |$SIMPLETEXT$|}", 0},
    {2055, nullptr, u"Part", nullptr, u"||$SIMPLETEXT$ |$DATA.PartNo[o]$|", 0},
    {2460, nullptr, u"Legal Aid Profit Costs limited to", nullptr, u"|$SIMPLETEXT$ ||$DATA.ActualProfitCLS[£txx.oo]$|", 0},
    {2461, nullptr, u"Legal Aid Minimum fee claimed:", nullptr, u"|$SIMPLETEXT$ ||$DATA.ActualProfitCLS[£txx.oo]$|", 0},
    {2462, nullptr, u"Legal Aid Profit Costs fixed at", nullptr, u"|$SIMPLETEXT$ ||$DATA.ActualProfitCLS[£txx.oo]$|", 0},
    {2463, nullptr, u"Legal Aid Profit Costs limited to", nullptr, u"||$SIMPLETEXT$ |$DATA.LimitationPercentageCLS[xx.o]$%|:", 0},
    {2308, nullptr, u"Inter Partes Profit Costs limited to", nullptr, u"|$SIMPLETEXT$ ||$DATA.ActualProfitIP[£txx.oo]$|", 0},
    {2309, nullptr, u"Inter Partes Minimum fee claimed:", nullptr, u"|$SIMPLETEXT$ ||$DATA.ActualProfitIP[£txx.oo]$|", 0},
    {2310, nullptr, u"Inter Partes Profit Costs fixed at", nullptr, u"|$SIMPLETEXT$ ||$DATA.ActualProfitIP[£txx.oo]$|", 0},
    {2311, nullptr, u"Inter Partes Profit Costs limited to", nullptr, u"||$SIMPLETEXT$ |$DATA.LimitationPercentageIP[xx.o]$%|:", 0},
    {2056, nullptr, u"Bill Breakdown", nullptr, u"{\\ul |$SIMPLETEXT$|}", 0},
    {2062, nullptr, u"Profit Costs", nullptr, nullptr, 0},
    {2063, nullptr, u"VAT thereon", nullptr, nullptr, 0},
    {2079, nullptr, u"Base Costs", nullptr, nullptr, 0},
    {2080, nullptr, u"VAT thereon", nullptr, nullptr, 0},
    {2081, nullptr, u"Enhancement on Base Costs", nullptr, nullptr, 0},
    {2082, nullptr, u"VAT thereon", nullptr, nullptr, 0},
    {2083, nullptr, u"Advocacy Costs", nullptr, nullptr, 0},
    {2084, nullptr, u"VAT thereon", nullptr, nullptr, 0},
    {2064, nullptr, u"Counsel's fees", nullptr, nullptr, 0},
    {2065, nullptr, u"VAT thereon", nullptr, nullptr, 0},
    {2339, u"Text for Expert Fees in the bill summary", u"Expert Fees", nullptr, nullptr, 0},
    {2340, u"Text for VAT on Expert Fees in the bill summary", u"VAT thereon", nullptr, nullptr, 0},
    {2066, nullptr, u"Other Disbursements", nullptr, nullptr, 0},
    {2067, nullptr, u"VAT thereon", nullptr, nullptr, 0},
    {2135, nullptr, u"Court Fee on Assessment", nullptr, nullptr, 0},
    {2464, nullptr, u"Post Assessment Legal Aid Summary", nullptr, u"{\\ul |$SIMPLETEXT$|}", 0},
    {2068, nullptr, u"Profit Costs", nullptr, nullptr, 0},
    {2069, nullptr, u"VAT thereon", nullptr, nullptr, 0},
    {2085, nullptr, u"Base Costs", nullptr, nullptr, 0},
    {2086, nullptr, u"VAT thereon", nullptr, nullptr, 0},
    {2087, nullptr, u"Enhancement on Base Costs", nullptr, nullptr, 0},
    {2088, nullptr, u"VAT thereon", nullptr, nullptr, 0},
    {2089, nullptr, u"Advocacy Costs", nullptr, nullptr, 0},
    {2090, nullptr, u"VAT thereon", nullptr, nullptr, 0},
    {2070, nullptr, u"Counsel's fees", nullptr, nullptr, 0},
    {2071, nullptr, u"VAT thereon", nullptr, nullptr, 0},
    {2342, u"Text for Expert Fees in the Legail Aid summary", u"Expert Fees", nullptr, nullptr, 0},
    {2343, u"Text for VAT on Expert Fees in the Legal Aid summary", u"VAT thereon", nullptr, nullptr, 0},
    {2072, nullptr, u"Other Disbursements", nullptr, nullptr, 0},
    {2073, nullptr, u"VAT thereon", nullptr, nullptr, 0},
    {2074, nullptr, u"Costs of Assessment", nullptr, nullptr, 0},
    {2075, nullptr, u"VAT thereon", nullptr, nullptr, 0},
    {2470, nullptr, u"Chronology", nullptr, u"{\\b\\ul |$SIMPLETEXT$|}", 0},
    {2479, nullptr, u"Non-Phase Costs", nullptr, nullptr, 0},
    {2475, nullptr, nullptr, nullptr, u"{\\b\\ul |$DATA.PhaseName$ - Pre-Budget|}", 0},
    {2493, nullptr, nullptr, nullptr, u"{\\b\\ul |$DATA.PhaseName$ - Budgeted|}", 0},
    {2491, nullptr, nullptr, nullptr, u"{\\b\\ul |$DATA.PhaseName$ - Non-Budgeted|}", 0},
    {2489, nullptr, nullptr, nullptr, u"{\\b\\ul |$PHRASE.PhaseUnassignedName$ - Non-Budgeted|}", 0},
    {2473, nullptr, u"Phase Summary", nullptr, u"{\\b\\ul |$SIMPLETEXT$|}", 0},
    {2472, nullptr, nullptr, nullptr, u"{|$DATA.PhaseName$|}", 0},
    {2480, nullptr, nullptr, nullptr, u"{\\b\\ul |Part $DATA.PartNo[o]$||$DATA.SubPartNo[a]$|| - $DATA.PhaseName$|}", 0},
    {2490, nullptr, nullptr, nullptr, u"{\\b\\ul |Part $DATA.PartNo[o]$||$DATA.SubPartNo[a]$|| - $PHRASE.PhaseUnassignedName$|}", 0},
    {2494, nullptr, nullptr, nullptr, u"{\\ul Pre-Budget}", 0},
    {2495, nullptr, nullptr, nullptr, u"{\\ul Budgeted}", 0},
    {2496, nullptr, nullptr, nullptr, u"{\\ul Non-Budgeted}", 0},
    {2483, nullptr, nullptr, nullptr, u"{Total Pre Budget}", 0},
    {2497, nullptr, nullptr, nullptr, u"{Total Budgeted}", 0},
    {2498, nullptr, nullptr, nullptr, u"{Total Non-Budgeted}", 0},
    {2486, nullptr, nullptr, nullptr, u"{\\ul Grand Total|}", 0},
    {2341, nullptr, u"Fixed Fee", nullptr, nullptr, 0},
    {2012, nullptr, nullptr, nullptr, u"Enhancement sought |(on $DATA.EnhOn[£txx.oo]$) ||at $DATA.RateClassIfMixed$ rate |at |$DATA.EnhRate[xx.o]$|% ", 0},
};

// Rows for the front sheet's phrase list: a label, the phrase ID and the condition under which the
// row applies. For some rows the template tests the same condition again: 2457 is listed for
// lcCLSandIP and its template carries $IF.IsCLSandIP$, and 2501 is listed for lcCLS and carries
// $IF.IsCLS$. Changing one of such a pair leaves the other as it was, so the two need changing
// together.
constexpr TPhraseListEntry BillFrontSheetExportPhrases[] = {
    {u"Vat No", 2096, lcAlways},
    {u"Funding Certificate", 2100, lcAlways},
    {u"Court", 2093, lcAlways},
    {u"Case No", 2094, lcAlways},
    {u"Matter Of", 2092, lcAlways},
    {u"Between", 2097, lcAlways},
    {u"Case Party Name", 2095, lcAlways},
    {u"Case Party Status", 2099, lcAlways},
    {u"Case Party Conjunction", 2091, lcAlways},
    {u"Description", 2453, lcAlways},
    {u"Certificate", 2109, lcAlways},
    {u"Certificate Heading", 2105, lcAlways},
    {u"Certificate Heading (Post Assessment)", 2106, lcAlways},
    {u"Certificate Conjunction", 2108, lcAlways},
    {u"Certificate Signature", 2103, lcAlways},
    {u"Certificate Signature Name", 2499, lcAlways},
    {u"Certificate Signatory", 2500, lcAlways},
    {u"Certificate Certify", 2110, lcAlways},
    {u"Brief Description", 2104, lcAlways},
    {u"AssessmentAuthorities", 2458, lcAlways},
    {u"Paying Parties Conjunction", 2457, lcCLSandIP},
    {u"Paying Parties Inter Partes", 2456, lcIP},
    {u"Paying Parties Legal Aid", 2501, lcCLS},
    {u"Assessment Basis", 2455, lcAlways},
    {u"Receiving Parties", 2454, lcAlways},
    {u"Solicitor Details", 2372, lcAlways},
    {u"Solicitor Name", 2120, lcAlways},
    {u"Solicitor Address", 2121, lcAlways},
    {u"Solicitor DX", 2369, lcAlways},
    {u"Solicitor Tel", 2370, lcAlways},
    {u"Solicitor Fax", 2373, lcAlways},
    {u"Solicitor Email", 2374, lcAlways},
    {u"Solicitor Web", 2375, lcAlways},
    {u"Solicitor Ref", 2371, lcAlways},
    {u"Draftsman Ref", 2125, lcAlways},
    {u"Bundle Description", 2367, lcAlways},
    {u"Bundle Draftsman's Name", 2319, lcAlways},
    {u"Bundle Draftsman's Description", 2302, lcAlways},
};

// General phrases of the bill and its schedules. The IDs 2815, 2816 and 2803 have no row in
// BillPhraseNames, so they are not among the phrases this class creates, and PhraseByID looks for
// them in its second step, among the common phrases. A label is free text and may differ from the
// phrase's name: 2465 is labelled "Legal Aid Schedule Title" here and is named
// CLSScheduleDescription.
constexpr TPhraseListEntry BillExportPhrases[] = {
    {u"Header (Schedule)", 2815, lcAlways},
    {u"Footer (Schedule)", 2816, lcAlways},
    {u"Narrative", 2280, lcAlways},
    {u"Enhancement Justification", 2279, lcCLS},
    {u"Post Narrative", 2282, lcAlways},
    {u"Default Category Description", 2347, lcAlways},
    {u"Part Heading", 2403, lcAlways},
    {u"Part Default Category", 2346, lcAlways},
    {u"Part Narrative", 2277, lcAlways},
    {u"Part EnhancementJustification", 2278, lcAlways},
    {u"Tag (lower case roman numerals)", 2169, lcAlways},
    {u"Tag (upper case roman numerals)", 2170, lcAlways},
    {u"Tag (numbers)", 2171, lcAlways},
    {u"Tag (lower case alphabetic characters)", 2172, lcAlways},
    {u"Tag (upper case alphabetic characters)", 2173, lcAlways},
    {u"Tag (mixed case alphabetic characters)", 2174, lcAlways},
    {u"Work Done Heading", 2005, lcAlways},
    {u"Work Done Sub-Heading", 2330, lcAlways},
    {u"Work Done Total", 2024, lcAlways},
    {u"Work Done Amount", 2025, lcAlways},
    {u"Disbursement Item", 2390, lcAlways},
    {u"Misc. Disbursements Heading", 2019, lcAlways},
    {u"Misc. Disbursements Sub-Heading", 2336, lcAlways},
    {u"Schedule Reference", 2020, lcAlways},
    {u"Schedule Title", 2344, lcAlways},
    {u"Schedule Heading", 2021, lcAlways},
    {u"Schedule Date", 2180, lcAlways},
    {u"Schedule Description", 2365, lcAlways},
    {u"Schedule Time", 2181, lcAlways},
    {u"Schedule Amount", 2178, lcAlways},
    {u"Schedule Summary", 2297, lcAlways},
    {u"Legal Aid Schedule Title", 2465, lcCLS},
    {u"Column Format", 2803, lcAlways},
    {u"Inner Column Amount Format", 2368, lcAlways},
};

// A label is no key: "Heading" stands here for 2049 and in nine other lists for other phrases, so
// a row is identified by its ID. Nor does a label have to match the default wording. "Hourly" is
// phrase 2126, which starts as "Preparation", and "COP Routine Letters" is 2134, which starts as
// "Routine Letters Out".
constexpr TPhraseListEntry BillRatesExportPhrases[] = {
    {u"Heading", 2049, lcAlways},
    {u"From Part", 2053, lcAlways},
    {u"Category Heading", 2345, lcAlways},
    {u"Category Heading (Rates in bill)", 2366, lcAlways},
    {u"Hourly", 2126, lcAlways},
    {u"Advocacy", 2127, lcAlways},
    {u"Counsel", 2128, lcAlways},
    {u"Travelling & Waiting", 2129, lcAlways},
    {u"Telephone Calls", 2130, lcAlways},
    {u"Letters Out", 2131, lcAlways},
    {u"Emails Out", 2132, lcAlways},
    {u"Letters In", 2133, lcAlways},
    {u"COP Routine Letters", 2134, lcAlways},
    {u"Item Amount", 2052, lcAlways},
};

// The seven summary assessment rows apply under lcAllOrIP and the six FAS rows under lcCLS; the
// others are listed always. A row added to either group needs the condition of its group, or it
// would be offered for bills it does not concern. The three VAT rows 2379, 2380 and 2381 all start
// as "VAT:" but have separate IDs, so each can be reworded alone.
constexpr TPhraseListEntry BillProcExportPhrases[] = {
    {u"Heading", 2220, lcAlways},
    {u"Docs Schedule Heading", 2383, lcAlways},
    {u"Sub-Heading", 2329, lcAlways},
    {u"Date 1", 2397, lcAlways},
    {u"Date 2", 2398, lcAlways},
    {u"Description", 2337, lcAlways},
    {u"Brief Description", 2320, lcAlways},
    {u"Item", 2358, lcAlways},
    {u"Summarily Assessed Description", 2382, lcAllOrIP},
    {u"Summarily Assessed Profit", 2376, lcAllOrIP},
    {u"Summarily Assessed Profit VAT", 2379, lcAllOrIP},
    {u"Summarily Assessed Disbursements", 2377, lcAllOrIP},
    {u"Summarily Assessed Disbursements VAT", 2380, lcAllOrIP},
    {u"Summarily Assessed Counsel Fees", 2378, lcAllOrIP},
    {u"Summarily Assessed Counsel VAT", 2381, lcAllOrIP},
    {u"FAS Description", 2391, lcCLS},
    {u"FAS Standard Fee", 2399, lcCLS},
    {u"FAS Settlement Fee", 2393, lcCLS},
    {u"FAS Bolt-On Fee", 2400, lcCLS},
    {u"FAS Bundle Bolt-On Fee", 2401, lcCLS},
    {u"FAS Travel Bolt-On Fee", 2402, lcCLS},
    {u"Summary", 2239, lcAlways},
    {u"Summary Total", 2034, lcAlways},
};

// Wording that goes with a count comes as two phrases, one for several items and one for a single
// item: 2045 starts as "personal attendances:" and 2136 as "personal attendance:". A new kind of
// party work therefore needs both, besides its item row and its headings. The optional headings
// 2425 to 2428 and 2450 have neither text nor template by default, while the preparation heading
// 2451 starts as "Preparation".
constexpr TPhraseListEntry BillPartyExportPhrases[] = {
    {u"Section Heading", 2217, lcAlways},
    {u"Section Sub-Heading", 2331, lcAlways},
    {u"Heading", 2037, lcAlways},
    {u"Additional Description", 2219, lcAlways},
    {u"Party Narrative", 2423, lcAlways},
    {u"Attendances Heading", 2425, lcAlways},
    {u"Attendances Docs Schedule Heading", 2384, lcAlways},
    {u"Long Telephone Calls Heading", 2426, lcAlways},
    {u"Long Telephone Calls Docs Schedule Heading", 2385, lcAlways},
    {u"Long Letters Out Heading", 2427, lcAlways},
    {u"Long Letters Out Docs Schedule Heading", 2418, lcAlways},
    {u"Long Emails Heading", 2428, lcAlways},
    {u"Long Emails Docs Schedule Heading", 2419, lcAlways},
    {u"Long Letters In Heading", 2450, lcAlways},
    {u"Long Letters In Docs Schedule Heading", 2421, lcAlways},
    {u"Party Preparation Heading", 2451, lcAlways},
    {u"Party Preparation Docs Schedule Heading", 2422, lcAlways},
    {u"Misc. Heading", 2218, lcAlways},
    {u"Misc. Docs Schedule Heading", 2386, lcAlways},
    {u"Category Heading", 2179, lcAlways},
    {u"Attendances", 2045, lcAlways},
    {u"Attendances Single", 2136, lcAlways},
    {u"Long Telephone Calls", 2046, lcAlways},
    {u"Long Telephone Calls Single", 2137, lcAlways},
    {u"Long Letters Out", 2404, lcAlways},
    {u"Long Letters Out Single", 2408, lcAlways},
    {u"Long Emails", 2405, lcAlways},
    {u"Long Emails Single", 2410, lcAlways},
    {u"Long Letters In", 2407, lcAlways},
    {u"Long Letters in Single", 2412, lcAlways},
    {u"Party Preparation", 2424, lcAlways},
    {u"Party Preparation Single", 2409, lcAlways},
    {u"Misc Attendances", 2047, lcAlways},
    {u"Misc Attendances Single", 2138, lcAlways},
    {u"Attendance Item", 2359, lcAlways},
    {u"Long Telephone Call Item", 2360, lcAlways},
    {u"Long Letter Out Item", 2413, lcAlways},
    {u"Long Email Item", 2414, lcAlways},
    {u"Long Letter In Item", 2416, lcAlways},
    {u"Party Preparation Item", 2417, lcAlways},
    {u"Misc Attendance Item", 2361, lcAlways},
    {u"Telephone Calls", 2348, lcAlways},
    {u"Letters Out", 2349, lcAlways},
    {u"Emails Out", 2350, lcAlways},
    {u"Letters In", 2351, lcAlways},
    {u"COP Routine Letters", 2352, lcAlways},
    {u"Telephone Calls Single", 2353, lcAlways},
    {u"Letters Out Single", 2354, lcAlways},
    {u"Emails Out Single", 2355, lcAlways},
    {u"Letters In Single", 2356, lcAlways},
    {u"COP Routine Letters Single", 2357, lcAlways},
    {u"Schedule Description", 2452, lcAlways},
    {u"Summary", 2043, lcAlways},
    {u"Summary Total", 2044, lcAlways},
};

// Documents, travelling and costs follow one pattern of six rows: heading, heading for the
// documents schedule, sub-heading, item, summary and summary total. Each section has its own IDs
// so that it can be reworded without touching the others. The item templates 2362, 2363 and 2364
// start out identical, so a change meant for all three sections has to be made three times.
constexpr TPhraseListEntry BillDocsExportPhrases[] = {
    {u"Heading", 2003, lcAlways},
    {u"Docs Schedule Heading", 2387, lcAlways},
    {u"Sub-Heading", 2332, lcAlways},
    {u"Item", 2362, lcAlways},
    {u"Summary", 2240, lcAlways},
    {u"Summary Total", 2015, lcAlways},
};

// The heading 2002 and the schedule heading 2388 both start as "Travelling & Waiting", but only
// 2002 has a template, which adds bold, underline and the VAT rate part. They are separate
// phrases, so rewording one does not carry over to the other.
constexpr TPhraseListEntry BillTWExportPhrases[] = {
    {u"Heading", 2002, lcAlways},
    {u"Docs Schedule Heading", 2388, lcAlways},
    {u"Sub-Heading", 2333, lcAlways},
    {u"Item", 2363, lcAlways},
    {u"Summary", 2241, lcAlways},
    {u"Summary Total", 2016, lcAlways},
};

// The solicitor's fee 2325 and the fee on assessment costs 2328 start from the same template,
// which includes $DATA.SFLimit$. Counsel's fee 2326 has no limit part and puts $DATA.Description$
// straight after the simple text, which is why its default "Success fee for Counsel " ends in a
// space; without it the words would run together. These three are also the success fee phrases
// that BillPhraseUpgrades rewrites when a saved text lacks the VAT part.
constexpr TPhraseListEntry BillSuccessFeeExportPhrases[] = {
    {u"Heading", 2315, lcAlways},
    {u"Sub-Heading", 2334, lcAlways},
    {u"Solicitor's Fee", 2325, lcAlways},
    {u"On Costs of Assessment", 2328, lcAlways},
    {u"Limitation", 2318, lcAlways},
    {u"Counsel's Fee", 2326, lcAlways},
};

// After the six rows it shares in pattern with the documents, the list has the attendance text and
// four rows for the draftsman's fee. The fee rows 2811 to 2814 are not in BillPhraseNames, yet
// BillPhraseDefaults supplies their wording for a bill. The text of 2814, " (minimum fee)", begins
// with a space so that it can directly follow other text.
constexpr TPhraseListEntry BillCostsExportPhrases[] = {
    {u"Heading", 2028, lcAlways},
    {u"Docs Schedule Heading", 2389, lcAlways},
    {u"Sub-Heading", 2335, lcAlways},
    {u"Item", 2364, lcAlways},
    {u"Summary", 2242, lcAlways},
    {u"Summary Total", 2030, lcAlways},
    {u"Attending Assessment", 2149, lcAlways},
    {u"Costs Draftsman's Fee Disbursement", 2811, lcAlways},
    {u"Costs Draftsman's Fee Lump Sum", 2813, lcAlways},
    {u"Costs Draftsman's Fee Hourly", 2812, lcAlways},
    {u"Costs Draftsman's Minimum Fee", 2814, lcAlways},
};

// The first seven rows are whole sentences; of the fourteen shorter pieces after them, eleven are
// pulled into those sentences by name. 2292 takes $PHRASE.EnhSought$, $PHRASE.EnhRate$,
// $PHRASE.EnhOn$ and $PHRASE.EnhForPart$, so with the defaults it is put together from
// "Enhancement sought", "at", "on" and "for work in this part" around the rate and the amount.
// Rewording 2152 changes all seven sentences at once, because each of them uses $PHRASE.EnhRate$.
constexpr TPhraseListEntry BillEnhancementExportPhrases[] = {
    {u"Bill Enhancement", 2291, lcAlways},
    {u"Part Enhancement", 2292, lcAlways},
    {u"Category Enhancement", 2293, lcAlways},
    {u"FeeEarner Enhancement", 2284, lcAlways},
    {u"Party Enhancement", 2294, lcAlways},
    {u"Periodic Enhancement", 2295, lcAlways},
    {u"Specific Enhancement", 2283, lcAlways},
    {u"Enhancement Sought", 2151, lcAlways},
    {u"Enhancement Rate", 2152, lcAlways},
    {u"Enhancement Rate Type", 2153, lcAlways},
    {u"Enhancement On", 2154, lcAlways},
    {u"Enhancement For Bill", 2265, lcAlways},
    {u"Enhancement For Part", 2259, lcAlways},
    {u"Enhancement For Category", 2260, lcAlways},
    {u"Enhancement For Fee Earner", 2261, lcAlways},
    {u"Enhancement For Party", 2262, lcAlways},
    {u"Enhancement For Periodic", 2160, lcAlways},
    {u"For Specific", 2161, lcAlways},
    {u"Enhancement Included", 2268, lcAlways},
    {u"Enhancement Excluded", 2269, lcAlways},
    {u"Enhancement Items", 2267, lcAlways},
};

// A limitation is worded once for each funding side, with four rows under lcCLS and four under
// lcIP. The max, min and fix rows quote the field ActualProfitCLS or ActualProfitIP, while the
// percentage rows quote LimitationPercentageCLS or LimitationPercentageIP. A new kind of
// limitation needs a row on both sides, each with the field of its own side; a copied template
// that keeps the wrong field would print the other side's figure.
constexpr TPhraseListEntry BillPartSummaryExportPhrases[] = {
    {u"Heading", 2054, lcAlways},
    {u"Item", 2055, lcAlways},
    {u"LA Limitation - Max", 2460, lcCLS},
    {u"LA Limitation - Min", 2461, lcCLS},
    {u"LA Limitation - Fix", 2462, lcCLS},
    {u"LA Limitation Percentage", 2463, lcCLS},
    {u"IP Limitation - Max", 2308, lcIP},
    {u"IP Limitation - Min", 2309, lcIP},
    {u"IP Limitation - Fix", 2310, lcIP},
    {u"IP Limitation Percentage", 2311, lcIP},
};

// Each cost row except the assessment fee is followed by its VAT row. The VAT rows all start as
// "VAT thereon" but have IDs of their own, so they can be told apart and reworded singly. Core
// costs, enhancement and advocacy are listed under lcCLS only, while plain profit costs are always
// listed.
constexpr TPhraseListEntry BillBillSummaryExportPhrases[] = {
    {u"Heading", 2056, lcAlways},
    {u"Profit Costs", 2062, lcAlways},
    {u"Profit Costs Vat", 2063, lcAlways},
    {u"Core Costs", 2079, lcCLS},
    {u"Core CostsVat", 2080, lcCLS},
    {u"Enhancement", 2081, lcCLS},
    {u"Enhancement Vat", 2082, lcCLS},
    {u"Advocacy", 2083, lcCLS},
    {u"Advocacy Vat", 2084, lcCLS},
    {u"Counsel", 2064, lcAlways},
    {u"Counsel Vat", 2065, lcAlways},
    {u"Expert Fees", 2339, lcAlways},
    {u"Expert Fees Vat", 2340, lcAlways},
    {u"Disbursements", 2066, lcAlways},
    {u"Disbursements Vat", 2067, lcAlways},
    {u"AssessmentFee", 2135, lcAlways},
};

// The legal aid summary mirrors the bill summary under other IDs: 2062 and 2068 both start as
// "Profit Costs" but are reworded apart. The two tables also differ in substance, so one cannot
// replace the other. Core costs, enhancement and advocacy are lcAlways here and lcCLS in the bill
// summary, and this list ends with the costs of assessment and their VAT where the other ends with
// the assessment fee.
constexpr TPhraseListEntry BillLSCSummaryExportPhrases[] = {
    {u"Heading", 2464, lcAlways},
    {u"Profit Costs", 2068, lcAlways},
    {u"Profit Costs Vat", 2069, lcAlways},
    {u"Core Costs", 2085, lcAlways},
    {u"Core Costs Vat", 2086, lcAlways},
    {u"Enhancement", 2087, lcAlways},
    {u"Enhancement Vat", 2088, lcAlways},
    {u"Advocacy", 2089, lcAlways},
    {u"Advocacy Vat", 2090, lcAlways},
    {u"Counsel", 2070, lcAlways},
    {u"Counsel Vat", 2071, lcAlways},
    {u"Expert Fees", 2342, lcAlways},
    {u"Expert Fees Vat", 2343, lcAlways},
    {u"Disbursements", 2072, lcAlways},
    {u"Disbursements Vat", 2073, lcAlways},
    {u"Costs of Assessment", 2074, lcAlways},
    {u"Costs of Assessment Vat", 2075, lcAlways},
};

// Headings and totals come in separate rows for pre-budget, budgeted and non-budgeted work. The
// name for costs outside a phase is held once, in 2479, and 2489 and 2490 pull it in as
// $PHRASE.PhaseUnassignedName$, so rewording it changes both headings. Texts such as "Total
// Budgeted" in 2497 stand in the template itself and not in a simple text, so they are changed by
// editing the template.
constexpr TPhraseListEntry BillPhaseExportPhrases[] = {
    {u"Chronology Heading", 2470, lcAlways},
    {u"Unassigned Phase Name", 2479, lcAlways},
    {u"Phase Heading - Pre-Budget", 2475, lcAlways},
    {u"Phase Heading - Budgeted", 2493, lcAlways},
    {u"Phase Heading - Non-Budgeted", 2491, lcAlways},
    {u"Phase Heading - Unassigned Costs", 2489, lcAlways},
    {u"Phase Summary Heading", 2473, lcAlways},
    {u"Phase Summary Item", 2472, lcAlways},
    {u"Phase Part Heading ", 2480, lcAlways},
    {u"Phase Part Heading - Unassigned Costs", 2490, lcAlways},
    {u"Phase Part Heading - Pre Budget", 2494, lcAlways},
    {u"Phase Part Heading - Budgeted", 2495, lcAlways},
    {u"Phase Part Heading - NonBudgeted", 2496, lcAlways},
    {u"Phase Part Summary - Pre Budget", 2483, lcAlways},
    {u"Phase Part Summary - Budgeted", 2497, lcAlways},
    {u"Phase Part Summary - Non-Budgeted", 2498, lcAlways},
    {u"Phase Part Summary Total", 2486, lcAlways},
};
// A saved phrase text that an older version wrote, and the text it becomes.
struct TBillPhraseUpgrade
{
    // Must be an ID from BillPhraseNames, because LoadSettings looks it up with OwnPhraseByID and
    // uses the result without testing for null.
    int ID;
    // The complete former text. It is compared with the whole phrase, ignoring case, so a template
    // that someone has edited by even one word does not match and is left alone.
    const char16_t* Old;
    // The text stored in place of the old one. In each row below it equals the template that
    // BillPhraseDefaults gives for the same ID, so upgraded phrases and fresh ones read the same;
    // a change to one of those defaults needs a look at this table too.
    const char16_t* New;
};

// Shared by 2325 and 2328, which had the same template. It has to stay exactly as it was saved,
// down to each bar and space, because nothing but a match of the whole text triggers the upgrade.
// The pound sign counts as well, so the encoding of this source must be kept when the file is
// edited.
constexpr const char16_t* BillSFOld =
    u"|$SIMPLETEXT$|| at $DATA.Percentage[xx.o%]$|| (on $DATA.SuccessFeeOn[£txx.oo]$)||$DATA.SFLimit$|";
// The old text with one more part, the VAT rate, after the limit; nothing before that changes.
// Adjacent literals are joined without anything between them, so the spaces that follow "on" and
// "at" at the ends of the pieces belong to the text and must not be trimmed.
constexpr const char16_t* BillSFNew = u"|$SIMPLETEXT$|| at $DATA.Percentage[xx.o%]$|| (on "
                                      u"$DATA.SuccessFeeOn[£txx.oo]$)||$DATA.SFLimit$|| (Vat at "
                                      u"$DATA.VatRateIfMulti[xx.o%]$)|";
// Counsel's template has $DATA.Description$ after the simple text and no limit part, so it never
// equals the solicitor's text and needs a pair of its own.
constexpr const char16_t* BillCounselSFOld =
    u"|$SIMPLETEXT$||$DATA.Description$|| at $DATA.Percentage[xx.o%]$|| (on $DATA.SuccessFeeOn[£txx.oo]$)|";
// The bar that closed the old text becomes the first of the two bars before " (Vat at", and a new
// bar closes the longer text. The result is the default template of 2326.
constexpr const char16_t* BillCounselSFNew = u"|$SIMPLETEXT$||$DATA.Description$|| at "
                                             u"$DATA.Percentage[xx.o%]$|| (on $DATA.SuccessFeeOn[£txx.oo]$)|| "
                                             u"(Vat at $DATA.VatRateIfMulti[xx.o%]$)|";

// Whole texts replaced when the saved text equals the old one.
constexpr TBillPhraseUpgrade BillPhraseUpgrades[] = {
    {2220, u"{\\b\\ul |$SIMPLETEXT$|}", u"|{\\b\\ul $SIMPLETEXT$}|"},
    {2325, BillSFOld, BillSFNew},
    {2328, BillSFOld, BillSFNew},
    {2326, BillCounselSFOld, BillCounselSFNew},
    {2179, u"{\\ul |$DATA.CategoryItemNameNonDefault$|}", u"|{\\ul $DATA.CategoryItemNameNonDefault$}|"},
    {2217, u"{\\b\\ul |$SIMPLETEXT$|}", u"|{\\b\\ul $SIMPLETEXT$}|"},
};

// The party-work schedule headings whose category field was renamed.
constexpr int BillSchHeadingUpgrades[] = {2385, 2418, 2419, 2422, 2384, 2386};

// The version-2 headings of the section "ExportDefs": a missing key keeps
// the phrase's text unless a fixed text is given.
struct TBillKR2Heading
{
    // The entry's name within the section, in Latin-1, the encoding the import assumes when it
    // builds the lookup key.
    const char* Key;
    // The phrase that receives the heading. It has to be one of the class's own phrases, since the
    // import uses the lookup's result unchecked.
    int ID;
    // Text to use when the file has no such entry. With nullptr the phrase's present text serves
    // instead, so the wording stays; a string given here replaces the wording even though the file
    // says nothing.
    const char* Missing;
};
// Two of the eight rows have a fixed fallback. With no TotalPrep entry, phrase 2024 becomes "Total
// Costs:" and so loses the VAT rate part of its template, whereas with no Docs entry 2003 keeps
// the text it has. The entry "Preparation" feeds the work done heading 2005, not the rate label
// 2126, although that label starts as the same word.
constexpr TBillKR2Heading BillKR2Headings[] = {
    {"Proc", 2220, nullptr},
    {"Preparation", 2005, nullptr},
    {"Docs", 2003, nullptr},
    {"TW", 2002, nullptr},
    {"SFHeading", 2315, nullptr},
    {"Costs", 2028, nullptr},
    {"TotalPrep", 2024, "Total Costs:"},
    {"MiscDisbs", 2019, "Miscellaneous Disbursements"},
};

// Writes a colour as a dollar sign and eight hexadecimal digits padded with zeros, so 255 is saved
// as $000000FF. LoadSettings reads the same keys with ReadOptionInt, so a change of this form has
// to suit that reader and the files already saved.
void BillWriteColour(TXmlNode Node, const char* Key, int32_t Value)
{
    // The cast to unsigned makes a negative value come out as its 32-bit pattern, so -1 is written
    // as $FFFFFFFF. The call to toUpper binds more tightly than the plus, so it works on the
    // finished digits, and the dollar sign is put in front afterwards.
    kr::WriteOptionString(Node, Key,
                          u'$' + QStringLiteral("%1").arg(static_cast<uint32_t>(Value), 8, 16, QLatin1Char('0')).toUpper());
}

} // namespace

// Tells whether a type belongs to the party work family, with the routine items counted in. Code
// that treats routines differently has to test for dtPartyWorkROutines itself, as the constructor
// of TBillSectionDefaults does, while SectionDefaults relies on the wide answer so that routines
// find the party sections too. A new party work type must be added here; otherwise its constructor
// call sets no defaults and SectionDefaults returns null for it.
bool IsPartyWorkDataType(TkrDataType DataType)
{
    switch (DataType) {
    case dtPartyWork:
    case dtPartyWorkAtts:
    case dtPartyWorkLongTCs:
    case dtPartyWorkMisc:
    case dtPartyWorkROutines:
    case dtPartyWorkLongLOs:
    case dtPartyWorkLongEOs:
    case dtPartyWorkLongLIs:
    case dtPartyWorkPrep:
        return true;
    // A value that is not listed counts as other work and does not raise an error, so forgetting a
    // new type here goes unnoticed at run time.
    default:
        return false;
    }
}

// TBillSectionDefaults

const TkrClassInfo& TBillSectionDefaults::StaticClass()
{
    // A local static is built on the first call, and only once even if several threads arrive
    // together. Its address then stays the same, so the returned reference can be kept. The parent
    // entry is the record of TkrObj, the direct base.
    static const TkrClassInfo Info{"TBillSectionDefaults", &TkrObj::StaticClass(), nullptr};
    return Info;
}
// Called through a base pointer, this answers the record of the object's real class, which the
// static function alone cannot do.
const TkrClassInfo& TBillSectionDefaults::ClassType() const { return StaticClass(); }

// Sets the starting layout for one kind of section. The type falls into one of four groups:
// procedural steps, party work, party routines, or documents together with travel and costs. The
// values all four groups share are set first, then those that depend on the group, and last the
// counts that only party work has. FDataType records the type for all of them.
TBillSectionDefaults::TBillSectionDefaults(TkrDataType DataType, TGridObject* aParent)
    : TkrObj(aParent), FDataType(DataType)
{
    // Routines are split off from party work because they share only part of its layout. They get
    // short items and cisRepeat as party work does, but not the summary claim type, the schedule
    // threshold or the counts.
    const bool Routines = DataType == dtPartyWorkROutines;
    const bool PartyWork = IsPartyWorkDataType(DataType) && !Routines;
    // Travel and costs are laid out as documents are, so a change to what depends on Documents
    // below affects three sections of the bill.
    const bool Documents = DataType == dtDocuments || DataType == dtTWAtts || DataType == dtCostsAtts;
    const bool Proc = DataType == dtProcStepAtts;
    // Leaves before the first assignment, so a type outside the four groups gets none of the
    // defaults below, not even the shared ones such as the threshold of 10. Its members keep the
    // values from their declarations.
    if (!Proc && !PartyWork && !Routines && !Documents)
        return;
    // The nine values from here to FDefaultShowRateClassWhereNotDefault do not depend on the
    // group.
    FDefaultClaimInColumns = bitTotal;
    FDefaultNumbering = bitTotal;
    FDefaultSummaryType = basCategory;
    FDefaultSummarySpacing = bsSingle;
    FDefaultShowTotal = true;
    FDefaultSeparateEnh = true;
    FDefaultScheduleThreshold = 10;
    FDefaultLineBetweenCategories = true;
    FDefaultShowRateClassWhereNotDefault = true;
    // The groups part from here on. Party work ends up with bacSummary, single spacing,
    // bssThreshold, short items and no line before the summary. Documents end up with bacSummary,
    // double spacing, bssThreshold, the line, and no short items. Procedural steps and routines
    // both take bacAmounts, single spacing and bssNever, and differ only in that routines have
    // short items and cisRepeat while steps have cisSingleTotal.
    FDefaultClaimType = (PartyWork || Documents) ? bacSummary : bacAmounts;
    FDefaultItemSpacing = Documents ? bsDouble : bsSingle;
    FDefaultShowInSchedule = (PartyWork || Documents) ? bssThreshold : bssNever;
    FDefaultLineBeforeSummary = Documents;
    FDefaultShortItems = PartyWork || Routines;
    FDefaultCLSIPSection = Proc ? cisSingleTotal : cisRepeat;
    if (PartyWork) {
        // The loop runs over addresses, so six switches can be turned on by one statement.
        // FDefaultPartyPrepCount is not among them and keeps the value of its declaration, as all
        // the counts do in the other three groups.
        for (bool* Count : {&FDefaultPartyAttsCount, &FDefaultPartyLongTCCount, &FDefaultPartyLongLOCount,
                            &FDefaultPartyLongEOCount, &FDefaultPartyLongLICount, &FDefaultPartyMiscAttsCount})
            *Count = true;
    }
}

// Overlays saved values on those already held; with a null node the constructor's defaults for the
// type stand. TBillExportOptions::LoadSettings may pass either the section's own child node or the
// parent node with one set shared by all sections. The keys are the same in both, which is why
// none of them names a section.
void TBillSectionDefaults::LoadSettings(TXmlNode Node)
{
    if (!Node)
        return;
    kr::ReadOptionBool(Node, "DefaultShowRateClassWhereNotDefault", FDefaultShowRateClassWhereNotDefault);
    kr::ReadOptionBool(Node, "DefaultLineBetweenCategories", FDefaultLineBetweenCategories);
    // An enum reader gets the member and also the enumerator that bounds the stored number, here
    // cisDoubleTotal. If an enum gains a further value at its end, its bound has to move in each
    // such call, or a value that SaveSettings wrote would lie outside the bound when it is read
    // back.
    kr::ReadOptionEnum(Node, "DefaultCLSIPSection", FDefaultCLSIPSection, cisDoubleTotal);
    kr::ReadOptionEnum(Node, "DefaultClaimInColumns", FDefaultClaimInColumns, bitWorkDone);
    kr::ReadOptionEnum(Node, "DefaultClaimType", FDefaultClaimType, bacSummary);
    kr::ReadOptionBool(Node, "DefaultLineBeforeSummary", FDefaultLineBeforeSummary);
    kr::ReadOptionEnum(Node, "DefaultCategoryDescriptionItem", FDefaultCategoryDescriptionItem, cdiDescription3);
    kr::ReadOptionEnum(Node, "DefaultFeeEarnerDescriptionItem", FDefaultFeeEarnerDescriptionItem, fdiInitials);
    kr::ReadOptionBool(Node, "DefaultShortItems", FDefaultShortItems);
    kr::ReadOptionEnum(Node, "DefaultCategoryDescriptionSummary", FDefaultCategoryDescriptionSummary, cdiDescription3);
    kr::ReadOptionEnum(Node, "DefaultFeeEarnerDescriptionSummary", FDefaultFeeEarnerDescriptionSummary, fdiInitials);
    kr::ReadOptionInt(Node, "DefaultScheduleThreshold", FDefaultScheduleThreshold);
    kr::ReadOptionEnum(Node, "DefaultNumbering", FDefaultNumbering, bitWorkDone);
    kr::ReadOptionBool(Node, "DefaultShowTotal", FDefaultShowTotal);
    kr::ReadOptionBool(Node, "DefaultSeparateEnh", FDefaultSeparateEnh);
    kr::ReadOptionEnum(Node, "DefaultItemSpacing", FDefaultItemSpacing, bsDouble);
    kr::ReadOptionEnum(Node, "DefaultSummarySpacing", FDefaultSummarySpacing, bsDouble);
    // This is a plain switch, while FDefaultClaimInColumns above is an enum. They are stored under
    // separate keys, and neither is worked out from the other here.
    kr::ReadOptionBool(Node, "DefaultOldClaimInColumns", FDefaultOldClaimInColumns);
    kr::ReadOptionEnum(Node, "DefaultShowInSchedule", FDefaultShowInSchedule, bssThreshold);
    kr::ReadOptionEnum(Node, "DefaultSummaryType", FDefaultSummaryType, basFeeEarner);
    kr::ReadOptionBool(Node, "DefaultPartyAttsCount", FDefaultPartyAttsCount);
    kr::ReadOptionBool(Node, "DefaultPartyLongTCCount", FDefaultPartyLongTCCount);
    kr::ReadOptionBool(Node, "DefaultPartyLongLOCount", FDefaultPartyLongLOCount);
    kr::ReadOptionBool(Node, "DefaultPartyLongEOCount", FDefaultPartyLongEOCount);
    kr::ReadOptionBool(Node, "DefaultPartyLongLICount", FDefaultPartyLongLICount);
    // The preparation count is saved and loaded like the other counts although the constructor
    // does not turn it on, so a saved file can.
    kr::ReadOptionBool(Node, "DefaultPartyPrepCount", FDefaultPartyPrepCount);
    kr::ReadOptionBool(Node, "DefaultPartyMiscAttsCount", FDefaultPartyMiscAttsCount);
}

// Writes the 27 keys that LoadSettings reads, under the same names. Nothing is left out for being
// equal to a default, so a saved section keeps its layout even if the constructor's defaults are
// changed later. A new member needs a line in both functions to survive a save and a load.
void TBillSectionDefaults::SaveSettings(TXmlNode Node) const
{
    if (!Node)
        return;
    kr::WriteOptionBool(Node, "DefaultShowRateClassWhereNotDefault", FDefaultShowRateClassWhereNotDefault);
    kr::WriteOptionBool(Node, "DefaultLineBetweenCategories", FDefaultLineBetweenCategories);
    // Enums are stored by number, which makes the order of their enumerators part of the file
    // format. Inserting one in the middle would give a new meaning to numbers that are already
    // saved.
    kr::WriteOptionInt(Node, "DefaultCLSIPSection", FDefaultCLSIPSection);
    kr::WriteOptionInt(Node, "DefaultClaimInColumns", FDefaultClaimInColumns);
    kr::WriteOptionInt(Node, "DefaultClaimType", FDefaultClaimType);
    kr::WriteOptionBool(Node, "DefaultLineBeforeSummary", FDefaultLineBeforeSummary);
    kr::WriteOptionInt(Node, "DefaultCategoryDescriptionItem", FDefaultCategoryDescriptionItem);
    kr::WriteOptionInt(Node, "DefaultFeeEarnerDescriptionItem", FDefaultFeeEarnerDescriptionItem);
    kr::WriteOptionBool(Node, "DefaultShortItems", FDefaultShortItems);
    kr::WriteOptionInt(Node, "DefaultCategoryDescriptionSummary", FDefaultCategoryDescriptionSummary);
    kr::WriteOptionInt(Node, "DefaultFeeEarnerDescriptionSummary", FDefaultFeeEarnerDescriptionSummary);
    kr::WriteOptionInt(Node, "DefaultScheduleThreshold", FDefaultScheduleThreshold);
    kr::WriteOptionInt(Node, "DefaultNumbering", FDefaultNumbering);
    kr::WriteOptionBool(Node, "DefaultShowTotal", FDefaultShowTotal);
    kr::WriteOptionBool(Node, "DefaultSeparateEnh", FDefaultSeparateEnh);
    kr::WriteOptionInt(Node, "DefaultItemSpacing", FDefaultItemSpacing);
    kr::WriteOptionInt(Node, "DefaultSummarySpacing", FDefaultSummarySpacing);
    kr::WriteOptionBool(Node, "DefaultOldClaimInColumns", FDefaultOldClaimInColumns);
    kr::WriteOptionInt(Node, "DefaultShowInSchedule", FDefaultShowInSchedule);
    kr::WriteOptionInt(Node, "DefaultSummaryType", FDefaultSummaryType);
    kr::WriteOptionBool(Node, "DefaultPartyAttsCount", FDefaultPartyAttsCount);
    kr::WriteOptionBool(Node, "DefaultPartyLongTCCount", FDefaultPartyLongTCCount);
    kr::WriteOptionBool(Node, "DefaultPartyLongLOCount", FDefaultPartyLongLOCount);
    kr::WriteOptionBool(Node, "DefaultPartyLongEOCount", FDefaultPartyLongEOCount);
    kr::WriteOptionBool(Node, "DefaultPartyLongLICount", FDefaultPartyLongLICount);
    kr::WriteOptionBool(Node, "DefaultPartyPrepCount", FDefaultPartyPrepCount);
    kr::WriteOptionBool(Node, "DefaultPartyMiscAttsCount", FDefaultPartyMiscAttsCount);
}

// TBillExportOptions

const char* const TBillExportOptions::SectionNames[SectionCount] = {
    "DefaultProcProperties",
    "DefaultPartyWorkProperties",
    "DefaultPartyAfterProcProperties",
    "DefaultPartyAfterDocumentsProperties",
    "DefaultPartyAfterTWProperties",
    "DefaultPartyAfterWorkDoneProperties",
    "DefaultPartyAfterDisbsProperties",
    "DefaultPartyAfterSFProperties",
    "DefaultPartyAfterCostsProperties",
    "DefaultPartyBeforeProcProperties",
    "DefaultDocsProperties",
    "DefaultTWProperties",
    "DefaultCostsProperties",
};

const TkrClassInfo& TBillExportOptions::StaticClass()
{
    // The record names TkrExportOptions as the parent. The class of the same C++ name in the
    // namespace krBillExportOptions is a different type with a StaticClass of its own, so code
    // that sees both names has to qualify the one it means.
    return kr::ClassInfoFor<TBillExportOptions, TkrExportOptions>("TBillExportOptions");
}
const TkrClassInfo& TBillExportOptions::ClassType() const { return StaticClass(); }

// Builds a set of options that is usable without loading anything. The order matters: the phrase
// objects must exist before DefaultValues gives them their texts. DefaultValues runs as this class
// defines it even while a subclass is being built, so a subclass has to apply its own additions in
// its own constructor.
TBillExportOptions::TBillExportOptions(TGridObject* aParent) : TkrExportOptions(2800, aParent)
{
    CreateOwnPhrases(BillPhraseNames, std::size(BillPhraseNames), true);
    // Entry i is the type for SectionNames[i]: index 0 is the procedural steps, 1 to 9 are the
    // positions of party work, and 10, 11 and 12 are documents, travel and costs. The nine party
    // sections get the same type, so they start alike and differ only once they are loaded or
    // edited. Adding a section means adding it at the same index in both arrays; a shift would
    // load one section's layout into another.
    const TkrDataType SectionTypes[SectionCount] = {dtProcStepAtts, dtPartyWork, dtPartyWork, dtPartyWork, dtPartyWork,
                                                    dtPartyWork,    dtPartyWork, dtPartyWork, dtPartyWork, dtPartyWork,
                                                    dtDocuments,    dtTWAtts,    dtCostsAtts};
    // FSections owns the sets through unique pointers, and each set also gets this object as its
    // parent.
    for (int i = 0; i < SectionCount; ++i)
        FSections[i] = std::make_unique<TBillSectionDefaults>(SectionTypes[i], this);
    DefaultValues();
}

// Defined in this unit, where TBillSectionDefaults is a complete type, as the unique pointers in
// FSections require when they delete their objects.
TBillExportOptions::~TBillExportOptions() = default;

// Finds the layout set for a type of work and, for party work, for the place where it appears.
// Position matters to party work alone: dtDocuments gives the documents set whatever the position,
// while dtPartyWorkMisc with ppAfterTW gives the set for party work after travel. The result is
// null for a type or position that has no set, so callers must test it. The set stays owned by
// this object, but the pointer is not const, so a change made through it alters the options.
TBillSectionDefaults* TBillExportOptions::SectionDefaults(TkrDataType DataType, TPartyPosition Position) const
{
    if (DataType == dtProcStepAtts)
        return DefaultProcProperties();
    if (DataType == dtDocuments)
        return DefaultDocsProperties();
    if (DataType == dtTWAtts)
        return DefaultTWProperties();
    if (DataType == dtCostsAtts)
        return DefaultCostsProperties();
    // From here on the exact type no longer matters: attendances, long calls, letters and routines
    // at one position all share that position's set.
    if (!IsPartyWorkDataType(DataType))
        return nullptr;
    switch (Position) {
    case ppPartySection: return DefaultPartyWorkProperties();
    case ppAfterProc: return DefaultPartyAfterProcProperties();
    case ppAfterDocuments: return DefaultPartyAfterDocumentsProperties();
    case ppAfterTW: return DefaultPartyAfterTWProperties();
    case ppAfterWorkDone: return DefaultPartyAfterWorkDoneProperties();
    case ppAfterDisbs: return DefaultPartyAfterDisbsProperties();
    case ppAfterSF: return DefaultPartyAfterSFProperties();
    case ppAfterCosts: return DefaultPartyAfterCostsProperties();
    case ppBeforeProc: return DefaultPartyBeforeProcProperties();
    // Answers null for a position not listed above, which includes one that is added to the enum
    // without a section of its own.
    default: return nullptr;
    }
}

// Puts back the built-in phrase texts and the five rate class switches. The statements here do not
// reset the section sets or single layout values such as FDefaultPadPoundSigns, so calling this on
// loaded options does not bring back a fresh object in full.
void TBillExportOptions::DefaultValues()
{
    // The base goes first so that the rows of BillPhraseDefaults are applied last. For IDs outside
    // this class's own phrases, such as 2811 to 2816, the bill's wording then prevails over
    // anything the base has set.
    TkrExportOptions::DefaultValues();
    ApplyDefaults(BillPhraseDefaults, std::size(BillPhraseDefaults));
    // True is also what LoadSettings falls back on when one of these keys is missing, so a fresh
    // object and one loaded from a node without the keys agree. The two places have to change
    // together.
    for (bool* Flag : {&FOldRateClassNonDefaultProc, &FOldRateClassNonDefaultParty, &FOldRateClassNonDefaultDocs,
                       &FOldRateClassNonDefaultTW, &FOldRateClassNonDefaultCosts})
        *Flag = true;
}

// Overlays a saved node on the current options in a fixed order: the base's settings, the rate
// class switches, the own phrases, the upgrades of outdated phrase texts, the section sets and
// last the single layout values. The upgrades have to follow LoadOwnPhrases, since they examine
// the text that was loaded. A null node is still passed to the base, after which the call ends
// with this class's own values untouched.
void TBillExportOptions::LoadSettings(TXmlNode Node)
{
    TkrExportOptions::LoadSettings(Node);
    if (!Node)
        return;
    // These five switches are assigned on every load, with true for a missing key, so what they
    // held before the call does not survive. The string values further down behave differently, as
    // they pass their present value as the fallback.
    FOldRateClassNonDefaultProc = kr::ReadSettingBool(Node, "RateClassNonDefaultProc", true);
    FOldRateClassNonDefaultParty = kr::ReadSettingBool(Node, "RateClassNonDefaultParty", true);
    FOldRateClassNonDefaultDocs = kr::ReadSettingBool(Node, "RateClassNonDefaultDocs", true);
    FOldRateClassNonDefaultTW = kr::ReadSettingBool(Node, "RateClassNonDefaultTW", true);
    FOldRateClassNonDefaultCosts = kr::ReadSettingBool(Node, "RateClassNonDefaultCosts", true);

    LoadOwnPhrases(Node);
    // Texts written by older versions are brought up to date; each reads the
    // phrase as the rule answers it and keeps the result as its own text.
    for (const TBillPhraseUpgrade& U : BillPhraseUpgrades) {
        TExportPhrase* P = OwnPhraseByID(U.ID);
        // For row 2326, a saved text equal to BillCounselSFOld becomes BillCounselSFNew. On the
        // next load it no longer equals the old text, so repeating the upgrade changes nothing. A
        // phrase that already has the new wording fails the test too and is not stored again.
        if (P->Phrase().compare(QStringView(U.Old), Qt::CaseInsensitive) == 0)
            P->SetPhrase(QString::fromUtf16(U.New));
    }
    {
        TExportPhrase* P = EnhCategory();
        // The closing dollar sign is an essential part of the search text. Without it the search
        // would also hit $DATA.CategoryItemNameAbsolute$, and each load would lengthen the field
        // name once more. Unlike the other upgrades this one has no test in front, so the phrase
        // is set again even if nothing was replaced.
        P->SetPhrase(P->Phrase().replace(QStringLiteral("$DATA.CategoryItemName$"),
                                         QStringLiteral("$DATA.CategoryItemNameAbsolute$"), Qt::CaseInsensitive));
    }
    // Only the field name is exchanged here, not the whole template, so headings that were
    // otherwise edited are upgraded as well and keep their edits.
    for (int ID : BillSchHeadingUpgrades) {
        TExportPhrase* P = OwnPhraseByID(ID);
        const QString Old = QStringLiteral("$DATA.CategoryNameNonDefault$");
        // Without this test each of the headings would be stored as a text of its own on every
        // load, even where the old field does not occur. The new name does not contain the old
        // one, so a second pass finds nothing.
        if (P->Phrase().contains(Old, Qt::CaseInsensitive))
            P->SetPhrase(
                P->Phrase().replace(Old, QStringLiteral("$DATA.CategoryFENameNonDefault$"), Qt::CaseInsensitive));
    }
    {
        // Removes the space before the bar. The present default has its space after the bar, in
        // front of the category name, so "||$SIMPLETEXT$ | $DATA.DefaultCategoryName$" becomes
        // "||$SIMPLETEXT$| $DATA.DefaultCategoryName$" and is left with one space where it had
        // two.
        TExportPhrase* P = DefaultCategoryDesc();
        const QString Old = QStringLiteral("|$SIMPLETEXT$ |");
        if (P->Phrase().contains(Old, Qt::CaseInsensitive))
            P->SetPhrase(P->Phrase().replace(Old, QStringLiteral("|$SIMPLETEXT$|"), Qt::CaseInsensitive));
    }

    // Each section keeps its defaults in a child of its own; a node written
    // before that holds one shared set, which every section takes.
    for (int i = 0; i < SectionCount; ++i) {
        const TXmlNode Own = Node.FindChild(SectionNames[i]);
        // The choice is made for each section separately. A node that has only the child
        // DefaultDocsProperties gives the documents their set from that child and the other twelve
        // sections theirs from the keys of the parent. Keys found in the parent make those
        // sections equal, even where the constructor had started them differently, as it does for
        // steps and party work.
        FSections[i]->LoadSettings(Own ? Own : Node);
    }

    // The 41 layout values from here to the end belong to the bill as a whole and not to a
    // section. SaveSettings writes the same keys in the same order, which makes the two lists easy
    // to compare when a value is added.
    kr::ReadOptionBool(Node, "DefaultPadPoundSigns", FDefaultPadPoundSigns);
    kr::ReadOptionBool(Node, "DefaultShowLodgmentFee", FDefaultShowLodgmentFee);
    kr::ReadOptionBool(Node, "DefaultWorkDoneSection", FDefaultWorkDoneSection);
    // A string reader returns its result where the option readers fill the member they are given.
    // The present value therefore goes in as the fallback and the answer has to be assigned; the
    // two enhancement markers below are read in the same way.
    FDefaultCertificateGroup = kr::ReadSettingWholeString(Node, "DefaultCertificateGroup", FDefaultCertificateGroup);
    kr::ReadOptionBool(Node, "DefaultShowChronology", FDefaultShowChronology);
    kr::ReadOptionBool(Node, "DefaultShowBudgetInSummary", FDefaultShowBudgetInSummary);
    kr::ReadOptionBool(Node, "DefaultShowPhaseParts", FDefaultShowPhaseParts);
    // The bound is written as the number 2, where the other enum reads name an enumerator. A
    // change to the enum's names does not show up here, so this number has to be raised by hand if
    // a further grouping is added.
    kr::ReadOptionEnum(Node, "DefaultPhaseSummaryGrouping", FDefaultPhaseSummaryGrouping, 2);
    kr::ReadOptionEnum(Node, "DefaultColumnLines", FDefaultColumnLines, bclGraphic);
    kr::ReadOptionInt(Node, "DefaultLineColour", FDefaultLineColour);
    // The legal aid schedule has column lines and a line colour of its own. Reading them does not
    // fall back on the bill's pair above, so a file that sets only the bill's values does not
    // change the schedule's.
    kr::ReadOptionEnum(Node, "DefaultCLSSchColumnLines", FDefaultCLSSchColumnLines, bclGraphic);
    kr::ReadOptionInt(Node, "DefaultCLSSchLineColour", FDefaultCLSSchLineColour);
    kr::ReadOptionEnum(Node, "DefaultNarrativePosition", FDefaultNarrativePosition, ndFrontSheetJustified);
    kr::ReadOptionEnum(Node, "DefaultRatesPosition", FDefaultRatesPosition, rdFrontSheet);
    kr::ReadOptionEnum(Node, "DefaultCategoryDescriptionRates", FDefaultCategoryDescriptionRates, cdiDescription3);
    kr::ReadOptionBool(Node, "DefaultHideRateClassWhereObvious", FDefaultHideRateClassWhereObvious);
    kr::ReadOptionBool(Node, "DefaultDontDescribeRatesWhenSameAsPartOne", FDefaultDontDescribeRatesWhenSameAsPartOne);
    kr::ReadOptionEnum(Node, "DefaultFeeEarnerInfoInBill", FDefaultFeeEarnerInfoInBill, fiScheduleThreshold);
    // This value is bounded by ficDescription3 and not by cdiDescription3 like the other category
    // descriptions, so its numbers should not be exchanged with theirs.
    kr::ReadOptionEnum(Node, "DefaultCategoryDescWithFeeEarnerInfo", FDefaultCategoryDescWithFeeEarnerInfo,
                       ficDescription3);
    // One threshold for the whole bill, apart from DefaultScheduleThreshold, which each of the
    // thirteen sections holds for itself.
    kr::ReadOptionInt(Node, "DefaultFeeEarnerThreshold", FDefaultFeeEarnerThreshold);
    kr::ReadOptionBool(Node, "DefaultGroupWorkByFeeEarner", FDefaultGroupWorkByFeeEarner);
    kr::ReadOptionBool(Node, "DefaultMarkExcludedEnh", FDefaultMarkExcludedEnh);
    FDefaultEnhMarker = kr::ReadSettingWholeString(Node, "DefaultEnhMarker", FDefaultEnhMarker);
    FDefaultSecondaryEnhMarker = kr::ReadSettingWholeString(Node, "DefaultSecondaryEnhMarker", FDefaultSecondaryEnhMarker);
    kr::ReadOptionEnum(Node, "DefaultCategoryDescMarker", FDefaultCategoryDescMarker, cdiDescription3);
    // FDefaultFFF and the six FFF switches after it are read independently. Turning FDefaultFFF
    // off in a file does not reset the others, so code that acts on one of them cannot take
    // FDefaultFFF for granted.
    kr::ReadOptionBool(Node, "DefaultFFF", FDefaultFFF);
    kr::ReadOptionBool(Node, "DefaultFFFEnhOnCoreCosts", FDefaultFFFEnhOnCoreCosts);
    kr::ReadOptionBool(Node, "DefaultFFFAdvOnly", FDefaultFFFAdvOnly);
    kr::ReadOptionBool(Node, "DefaultFFFSeparateSubtotals", FDefaultFFFSeparateSubtotals);
    kr::ReadOptionBool(Node, "DefaultFFFShowFixedFeeCare2007", FDefaultFFFShowFixedFeeCare2007);
    kr::ReadOptionBool(Node, "DefaultFFFShowFASInColumns", FDefaultFFFShowFASInColumns);
    kr::ReadOptionBool(Node, "DefaultFFFCDFeeOnFAS", FDefaultFFFCDFeeOnFAS);
    kr::ReadOptionBool(Node, "DefaultRatesInCLSSch", FDefaultRatesInCLSSch);
    kr::ReadOptionBool(Node, "DefaultEnhInCLSSch", FDefaultEnhInCLSSch);
    kr::ReadOptionEnum(Node, "DefaultFrontSheetAlignment", FDefaultFrontSheetAlignment, paJustify);
    kr::ReadOptionBool(Node, "DefaultFrontSheetTramlines", FDefaultFrontSheetTramlines);
    // The position and the parenthesis of the step's category are each held twice, once for CLS
    // and once for IP, and none of the four values is derived from another. A change meant for
    // both sides has to be made to both members of a pair.
    kr::ReadOptionEnum(Node, "DefaultProcStepCategoryPositionCLS", FDefaultProcStepCategoryPositionCLS, pcpEndFirstItem);
    kr::ReadOptionEnum(Node, "DefaultProcStepCategoryPositionIP", FDefaultProcStepCategoryPositionIP, pcpEndFirstItem);
    kr::ReadOptionBool(Node, "DefaultProcStepCategoryParenthesisCLS", FDefaultProcStepCategoryParenthesisCLS);
    kr::ReadOptionBool(Node, "DefaultProcStepCategoryParenthesisIP", FDefaultProcStepCategoryParenthesisIP);
    kr::ReadOptionBool(Node, "DefaultProcCounselbeforeAttendances", FDefaultProcCounselbeforeAttendances);
}

// Writes what LoadSettings reads. OverriddenOnly reaches only the base's settings and the phrases;
// the rate class switches, the section sets and the layout values are written in full either way.
// A node saved with the flag set thus still fixes the whole layout and leaves open only wording
// that follows the rule.
void TBillExportOptions::SaveSettings(TXmlNode Node, bool OverriddenOnly) const
{
    TkrExportOptions::SaveSettings(Node, OverriddenOnly);
    if (!Node)
        return;
    kr::WriteOptionBool(Node, "RateClassNonDefaultProc", FOldRateClassNonDefaultProc);
    kr::WriteOptionBool(Node, "RateClassNonDefaultParty", FOldRateClassNonDefaultParty);
    kr::WriteOptionBool(Node, "RateClassNonDefaultDocs", FOldRateClassNonDefaultDocs);
    kr::WriteOptionBool(Node, "RateClassNonDefaultTW", FOldRateClassNonDefaultTW);
    kr::WriteOptionBool(Node, "RateClassNonDefaultCosts", FOldRateClassNonDefaultCosts);
    // Texts that LoadSettings upgraded were stored with SetPhrase, so what can be written here is
    // the new wording. The old form does not return to a file that is loaded and saved again.
    SaveOwnPhrases(Node, OverriddenOnly);
    // Since the thirteen sets use the same keys, the child's name is all that tells them apart.
    // The names are part of the file format: if one were changed, loading an existing file would
    // not find that child and would read the parent's keys for the section.
    for (int i = 0; i < SectionCount; ++i)
        FSections[i]->SaveSettings(Node.AppendChild(SectionNames[i]));

    // Each line from here on has its counterpart at the end of LoadSettings. A key spelt
    // differently on the two sides would not cause an error; the value would simply not come back.
    kr::WriteOptionBool(Node, "DefaultPadPoundSigns", FDefaultPadPoundSigns);
    kr::WriteOptionBool(Node, "DefaultShowLodgmentFee", FDefaultShowLodgmentFee);
    kr::WriteOptionBool(Node, "DefaultWorkDoneSection", FDefaultWorkDoneSection);
    kr::WriteOptionString(Node, "DefaultCertificateGroup", FDefaultCertificateGroup);
    kr::WriteOptionBool(Node, "DefaultShowChronology", FDefaultShowChronology);
    kr::WriteOptionBool(Node, "DefaultShowBudgetInSummary", FDefaultShowBudgetInSummary);
    kr::WriteOptionBool(Node, "DefaultShowPhaseParts", FDefaultShowPhaseParts);
    kr::WriteOptionInt(Node, "DefaultPhaseSummaryGrouping", FDefaultPhaseSummaryGrouping);
    kr::WriteOptionInt(Node, "DefaultColumnLines", FDefaultColumnLines);
    BillWriteColour(Node, "DefaultLineColour", FDefaultLineColour);
    kr::WriteOptionInt(Node, "DefaultCLSSchColumnLines", FDefaultCLSSchColumnLines);
    BillWriteColour(Node, "DefaultCLSSchLineColour", FDefaultCLSSchLineColour);
    kr::WriteOptionInt(Node, "DefaultNarrativePosition", FDefaultNarrativePosition);
    kr::WriteOptionInt(Node, "DefaultRatesPosition", FDefaultRatesPosition);
    kr::WriteOptionInt(Node, "DefaultCategoryDescriptionRates", FDefaultCategoryDescriptionRates);
    kr::WriteOptionBool(Node, "DefaultHideRateClassWhereObvious", FDefaultHideRateClassWhereObvious);
    kr::WriteOptionBool(Node, "DefaultDontDescribeRatesWhenSameAsPartOne", FDefaultDontDescribeRatesWhenSameAsPartOne);
    kr::WriteOptionInt(Node, "DefaultFeeEarnerInfoInBill", FDefaultFeeEarnerInfoInBill);
    kr::WriteOptionInt(Node, "DefaultCategoryDescWithFeeEarnerInfo", FDefaultCategoryDescWithFeeEarnerInfo);
    kr::WriteOptionInt(Node, "DefaultFeeEarnerThreshold", FDefaultFeeEarnerThreshold);
    kr::WriteOptionBool(Node, "DefaultGroupWorkByFeeEarner", FDefaultGroupWorkByFeeEarner);
    kr::WriteOptionBool(Node, "DefaultMarkExcludedEnh", FDefaultMarkExcludedEnh);
    kr::WriteOptionString(Node, "DefaultEnhMarker", FDefaultEnhMarker);
    kr::WriteOptionString(Node, "DefaultSecondaryEnhMarker", FDefaultSecondaryEnhMarker);
    kr::WriteOptionInt(Node, "DefaultCategoryDescMarker", FDefaultCategoryDescMarker);
    kr::WriteOptionBool(Node, "DefaultFFF", FDefaultFFF);
    kr::WriteOptionBool(Node, "DefaultFFFEnhOnCoreCosts", FDefaultFFFEnhOnCoreCosts);
    kr::WriteOptionBool(Node, "DefaultFFFAdvOnly", FDefaultFFFAdvOnly);
    kr::WriteOptionBool(Node, "DefaultFFFSeparateSubtotals", FDefaultFFFSeparateSubtotals);
    kr::WriteOptionBool(Node, "DefaultFFFShowFixedFeeCare2007", FDefaultFFFShowFixedFeeCare2007);
    kr::WriteOptionBool(Node, "DefaultFFFShowFASInColumns", FDefaultFFFShowFASInColumns);
    kr::WriteOptionBool(Node, "DefaultFFFCDFeeOnFAS", FDefaultFFFCDFeeOnFAS);
    kr::WriteOptionBool(Node, "DefaultRatesInCLSSch", FDefaultRatesInCLSSch);
    kr::WriteOptionBool(Node, "DefaultEnhInCLSSch", FDefaultEnhInCLSSch);
    kr::WriteOptionInt(Node, "DefaultFrontSheetAlignment", FDefaultFrontSheetAlignment);
    kr::WriteOptionBool(Node, "DefaultFrontSheetTramlines", FDefaultFrontSheetTramlines);
    kr::WriteOptionInt(Node, "DefaultProcStepCategoryPositionCLS", FDefaultProcStepCategoryPositionCLS);
    kr::WriteOptionInt(Node, "DefaultProcStepCategoryPositionIP", FDefaultProcStepCategoryPositionIP);
    kr::WriteOptionBool(Node, "DefaultProcStepCategoryParenthesisCLS", FDefaultProcStepCategoryParenthesisCLS);
    kr::WriteOptionBool(Node, "DefaultProcStepCategoryParenthesisIP", FDefaultProcStepCategoryParenthesisIP);
    kr::WriteOptionBool(Node, "DefaultProcCounselbeforeAttendances", FDefaultProcCounselbeforeAttendances);
}

// Takes over eight headings from a version-2 settings file, after the base has imported its share.
// What is read becomes the whole phrase text and is not merged into the template: a Docs entry of
// "Papers" turns 2003 into just "Papers", without the bold, the underline and the VAT rate part of
// its default.
void TBillExportOptions::ImportKR2Settings(const kr::TIniFile& Ini)
{
    TkrExportOptions::ImportKR2Settings(Ini);
    const QString Section = QStringLiteral("ExportDefs");
    for (const TBillKR2Heading& H : BillKR2Headings) {
        TExportPhrase* P = OwnPhraseByID(H.ID);
        // The fallback is taken from the phrase as it stands at this moment, so the outcome
        // depends on what was loaded before. On a fresh object it is the built-in text.
        const QString Missing = H.Missing ? QString::fromLatin1(H.Missing) : P->Phrase();
        // SetPhrase is called for each row, also when the entry was missing, so all eight phrases
        // have had a text set on them after an import.
        P->SetPhrase(Ini.ReadString(Section, QLatin1String(H.Key), Missing));
    }
}

// Clears the phrases of the base and then those of this class. The built-in texts do not come back
// by this; that takes a call to DefaultValues. The section sets and layout values of this class
// are not touched here.
void TBillExportOptions::Clear()
{
    TkrExportOptions::Clear();
    ClearOwnPhrases();
}

// Searches this class's phrases before the common ones, so an own phrase wins if an ID should
// occur in both. 2003 is found in the first step, while 2811 has no row in BillPhraseNames and is
// left to the second. The IDs in the phrase lists include both kinds, so code that follows those
// lists needs this lookup and not OwnPhraseByID.
TExportPhrase* TBillExportOptions::PhraseByID(int ID) const
{
    if (TExportPhrase* Own = OwnPhraseByID(ID))
        return Own;
    return CommonPhraseByID(ID, ciAll);
}

// Uses the same order as PhraseByID but leaves a name it does not own to the base class. The names
// are those of BillPhraseNames, not the labels of the phrase lists: "PartHeading" is a name, while
// "Part Heading" is only a label.
TExportPhrase* TBillExportOptions::PhraseByName(const QString& Name) const
{
    if (TExportPhrase* Own = OwnPhraseByName(Name))
        return Own;
    return TkrExportOptions::PhraseByName(Name);
}

// Adds the rows of one group to the list. Like the thirteen getters after it, it does not clear
// the list first, so a caller can gather several groups in one list, in the order of its calls,
// and has to empty a list that is used again. std::size takes the number of rows from the array,
// so a new row needs no change here.
void TBillExportOptions::GetFrontSheetExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BillFrontSheetExportPhrases, std::size(BillFrontSheetExportPhrases));
}

// Delivers only the general rows. The phrases for rates, steps, parties, documents, travel, fees,
// enhancements, summaries and phases have getters of their own, so a full list takes all of the
// calls.
void TBillExportOptions::GetExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BillExportPhrases, std::size(BillExportPhrases));
}

void TBillExportOptions::GetRatesExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BillRatesExportPhrases, std::size(BillRatesExportPhrases));
}

void TBillExportOptions::GetProcExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BillProcExportPhrases, std::size(BillProcExportPhrases));
}

void TBillExportOptions::GetPartyExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BillPartyExportPhrases, std::size(BillPartyExportPhrases));
}

void TBillExportOptions::GetDocsExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BillDocsExportPhrases, std::size(BillDocsExportPhrases));
}

void TBillExportOptions::GetTWExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BillTWExportPhrases, std::size(BillTWExportPhrases));
}

void TBillExportOptions::GetSuccessFeeExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BillSuccessFeeExportPhrases, std::size(BillSuccessFeeExportPhrases));
}

void TBillExportOptions::GetCostsExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BillCostsExportPhrases, std::size(BillCostsExportPhrases));
}

// Delivers the enhancement sentences together with the pieces they quote. An editor of these
// phrases should bear in mind that a changed piece also alters the sentences that name it.
void TBillExportOptions::GetEnhancementExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BillEnhancementExportPhrases, std::size(BillEnhancementExportPhrases));
}

void TBillExportOptions::GetPartSummaryExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BillPartSummaryExportPhrases, std::size(BillPartSummaryExportPhrases));
}

// Delivers the bill's own summary. The legal aid summary below uses many of the same labels for
// other IDs, so rows of the two groups can be confused if they are matched by label.
void TBillExportOptions::GetBillSummaryExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BillBillSummaryExportPhrases, std::size(BillBillSummaryExportPhrases));
}

void TBillExportOptions::GetLSCSummaryExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BillLSCSummaryExportPhrases, std::size(BillLSCSummaryExportPhrases));
}

void TBillExportOptions::GetPhaseExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, BillPhaseExportPhrases, std::size(BillPhaseExportPhrases));
}

// Answers the installed options if there are any and the application's otherwise. The pointer is
// loaded once into a local variable, so a swap by another thread between the test and the return
// cannot turn the answer into null. A reference obtained earlier does not follow a swap; it goes
// on naming the old object.
const TBillExportOptions& BillExportOptions()
{
    if (const TBillExportOptions* Installed = InstalledBillExportOptions.load(std::memory_order_acquire))
        return *Installed;
    // Reached only while nothing is installed. BillEP() is dereferenced straight away, so the
    // application's options must already hold a bill set at this point.
    return *ApplicationExportOptions().BillEP();
}

namespace kr {

// Replaces the installed options and returns the previous pointer, which is null if there was
// none. Installations can thus be nested: keep the answer, do the work, then install the answer
// again. Passing null goes back to the application's options. Ownership does not change hands in
// either direction, so the caller still has to dispose of its own object after taking it out.
const TBillExportOptions* InstallBillExportOptions(const TBillExportOptions* Options)
{
    // Reading the old pointer and storing the new one is a single step, so no other installation
    // can slip in between and be lost. The release half makes the finished object visible to
    // threads that load the pointer with acquire in BillExportOptions(), and the acquire half does
    // the same for the caller that gets the previous object back.
    return InstalledBillExportOptions.exchange(Options, std::memory_order_acq_rel);
}

} // namespace kr

/*
 * Answers which data fields a phrase may quote, working from constant tables with no other state.
 * A phrase id is looked up among the id ranges to find its kind of object, and the kind's row then
 * gives its own names and the kind it extends. The names are gathered by following that chain down
 * to a kind with no base, so a phrase on a container also gets the names of bill items and of
 * general items. An id or kind that is not in the tables leads to an empty list, not an error.
 */
#include "export/billmodel/exportphrasefields.h"

#include <iterator>

namespace kr {
// A named namespace keeps these tables apart from other sources in a unity batch.
namespace phrasefieldtables {

using K = TExportPhraseKind;

// Phrase ids (inclusive ranges) by the object the phrase is evaluated on.
struct TPhraseIdRange
{
    int First;
    int Last;
    TExportPhraseKind Kind;
};

// No two ranges overlap, so the order of the rows does not affect the answer. Neighbouring ids can
// differ in kind: 2178 and 2180 are containers but 2179 is a party category, so a range must not
// be widened across a gap without checking the other groups. No row names Item or Document, which
// serve only as bases.
constexpr TPhraseIdRange PhraseIds[] = {
    // Bill container items.
    {2002, 2003, K::Container}, {2015, 2016, K::Container}, {2019, 2019, K::Container},
    {2021, 2021, K::Container}, {2028, 2028, K::Container}, {2030, 2030, K::Container},
    {2037, 2037, K::Container}, {2044, 2044, K::Container}, {2178, 2178, K::Container},
    {2180, 2181, K::Container}, {2345, 2345, K::Container}, {2365, 2365, K::Container},
    // Bill parts.
    {2005, 2005, K::Part}, {2024, 2025, K::Part}, {2055, 2055, K::Part}, {2217, 2217, K::Part},
    {2346, 2346, K::Part}, {2403, 2403, K::Part}, {2460, 2463, K::Part},
    // Bill items.
    {2012, 2012, K::BillItem}, {2043, 2043, K::BillItem}, {2052, 2052, K::BillItem},
    {2111, 2112, K::BillItem}, {2149, 2154, K::BillItem}, {2160, 2161, K::BillItem},
    {2239, 2242, K::BillItem}, {2259, 2262, K::BillItem}, {2265, 2265, K::BillItem},
    {2267, 2269, K::BillItem}, {2283, 2284, K::BillItem}, {2291, 2295, K::BillItem},
    {2348, 2364, K::BillItem}, {2368, 2368, K::BillItem}, {2390, 2390, K::BillItem},
    {2413, 2414, K::BillItem}, {2416, 2417, K::BillItem},
    // Procedural-step items.
    {2034, 2034, K::ProcStep}, {2126, 2134, K::ProcStep}, {2337, 2337, K::ProcStep},
    {2397, 2398, K::ProcStep},
    // Party-category items.
    {2045, 2047, K::PartyCategory}, {2136, 2138, K::PartyCategory}, {2179, 2179, K::PartyCategory},
    {2404, 2405, K::PartyCategory}, {2407, 2410, K::PartyCategory}, {2412, 2412, K::PartyCategory},
    {2424, 2424, K::PartyCategory},
    // Rates items.
    {2049, 2049, K::Rates}, {2053, 2053, K::Rates},
    // The bill document.
    {2054, 2054, K::Bill}, {2056, 2056, K::Bill}, {2062, 2075, K::Bill}, {2079, 2097, K::Bill},
    {2099, 2100, K::Bill}, {2103, 2106, K::Bill}, {2108, 2110, K::Bill}, {2120, 2121, K::Bill},
    {2125, 2125, K::Bill}, {2135, 2135, K::Bill}, {2279, 2280, K::Bill}, {2369, 2372, K::Bill},
    {2453, 2458, K::Bill}, {2464, 2464, K::Bill}, {2500, 2501, K::Bill},
    // Party-work items.
    {2218, 2219, K::PartyWork}, {2423, 2423, K::PartyWork}, {2425, 2428, K::PartyWork},
    {2450, 2451, K::PartyWork},
};

// The names each kind adds to its base kind's. They are the names the
// objects' TranslateDataObj answers; keep the two in step.
const char* const ItemFields[] = {
    "AMOUNT", "PROFITAMOUNT", "AMOUNTCLS", "AMOUNTIP", "BASICAMOUNT", "CATEGORYNAME", "CATEGORYNAME1",
    "CATEGORYNAME2", "CATEGORYNAME3", "CATEGORYNAMENONDEFAULT", "CATEGORYORDER", "CODE", "COUNSELAMOUNT",
    "DATATYPE", "DATE", "DATEIFDIFFERENT", "DATEPAID", "DESCRIPTION", "DISBURSEMENTAMOUNT",
    "DISBURSEMENTLESSEXPERTAMOUNT", "DRAFTSMANAMOUNT", "ENHAMOUNT", "ENHRATE", "ESTIMATED", "EXPERT",
    "EXPERTAMOUNT", "FEEEARNERINITIALS", "FEEEARNERNAME", "HEADER", "INITIALS", "INVOICE", "INVOICENO",
    "INVOICEDATE", "ITEMS", "ITEMSRC", "LEADER", "LUMPSUM", "NATURALORDER", "ORIGINALDISBURSEMENTAMOUNT",
    "PAID", "PARTNO", "PARTNOIFMULTI", "PARTYNAME", "PAYEE", "PERCENTAGE", "PERCENTAGEIFACTIVE", "PRINTOUT",
    "RATE", "RATECLASS", "RATECLASSNONDEFAULT", "RATECLASSSHORT", "RATECLASSNONDEFAULTSHORT", "RECEIPT",
    "ROUTINETYPE", "SPECIFICENHRATE", "TASKCODE", "TASKDESCRIPTION", "TIME", "TIMEEQUIVALENT", "TIMERC",
    "TOTALAMOUNT", "VAT", "VATAMOUNT", "VATCLS", "VATIP", "VATRATE",
};

// Added after the general item names, and inherited by containers and rates lines as well.
const char* const BillItemFields[] = {
    "CATEGORYITEMNAME", "CATEGORYITEMNAMEABSOLUTE", "CATEGORYSUMMARYNAME", "CATEGORYRATESNAME",
    "CATEGORYITEMNAMENONDEFAULT", "CATEGORYSUMMARYNAMENONDEFAULT", "CATEGORYRATESNAMENONDEFAULT",
    "CATEGORYITEMNAMEIFDIFFERENT", "CATEGORYFENAMENONDEFAULT", "BILLENHRATE", "CATEGORYENHRATE",
    "DESCRIPTIONWITHPROCCATEGORY", "ENHMARKER", "ENHPHRASE", "ENHON", "FEEEARNERENHRATE", "ITEMENHMARKERS",
    "PARTENHRATE", "PARTYENHRATE", "PERIODICENHRATE", "PERIODICENHSTART", "PERIODICENHEND",
    "PERIODICENHDESCRIPTION", "PERIODICENHFULLDESCRIPTION", "RATECLASSIFMIXED", "ROUTINEENHMARKER",
    "SCHEDULEHEADING",
};

// AMOUNT and VAT are already among the general item names; the repeats are dropped when the list
// is put together, so they keep their earlier position.
const char* const ContainerFields[] = {
    "AMOUNT", "ATTENDANCECOUNT", "DISBURSEMENTCOUNT", "SUMMARYCOUNT", "VAT", "VATRATEIFMULTI",
};

// The one name a procedural step adds to everything a container offers.
const char* const ProcStepFields[] = {"BRIEFDESCRIPTION"};

// Per kind of party work: its count in words, amount, count and VAT.
const char* const PartyCategoryFields[] = {
    "ATTENDANCECOUNTSTR", "ATTSAMOUNT", "ATTSCOUNT",
    "LONGTCCOUNTSTR", "LONGTCAMOUNT", "LONGTCCOUNT", "LONGTCVAT",
    "LONGLOCOUNTSTR", "LONGLOAMOUNT", "LONGLOCOUNT", "LONGLOVAT",
    "LONGEOCOUNTSTR", "LONGEOAMOUNT", "LONGEOCOUNT", "LONGEOVAT",
    "LONGLICOUNTSTR", "LONGLIAMOUNT", "LONGLICOUNT", "LONGLIVAT",
    "PREPCOUNTSTR", "PREPAMOUNT", "PREPCOUNT", "PREPVAT",
    "MISCCOUNTSTR", "MISCAMOUNT", "MISCCOUNT", "MISCVAT",
    "ROUTINEAMOUNT", "ROUTINECOUNT", "ROUTINEVAT",
};

// Party work also extends Container, not PartyCategory, so the counts per kind of work above are
// not offered to it.
const char* const PartyWorkFields[] = {"PARTYADDITIONALDESCRIPTION", "PARTYMISCHEADING"};

// Rates lines extend BillItem directly, so container names such as ATTENDANCECOUNT are not offered
// for them.
const char* const RatesFields[] = {"RATESFROMPART"};

// Starts a chain of its own, apart from the items. Phrases reach these names through Bill, which
// extends Document.
const char* const DocumentFields[] = {
    "ASSESSMENTAUTHORITIES", "ASSESSMENTBASIS", "BILLFOOTER", "BILLHEADER", "CASENO", "CLAIMANT", "CLAIMANTS",
    "CLSFUNDINGCERTDETAILS", "CORESPONDENT", "COURTNAME", "COURTTITLE", "DEFENDANT", "DEFENDANTS",
    "DRAFTSMANDESCRIPTION", "DRAFTSMANFIRM", "DRAFTSMANNAME", "DRAFTSMANREF", "ENHANCEMENTDESCRIPTION",
    "EXPORTDATE", "FILENAME", "FILENAMEID", "MATTEROF", "NOCBILLPLUSCOURTFEE", "NOCBILLPLUSDEFAULTCOSTS",
    "NOCCOURTFEE", "NOCDEFCOSTSCERTCOSTS", "NOCDEFCOSTSCERTFEE", "PAGEFIELD", "PARTIESSHORT", "PARTIESSHORTPR",
    "PAYINGPARTIES", "RECEIVINGPARTIES", "RECEIVINGPARTIESMULTIPLE", "RECEIVINGPARTIESSINGULAR",
    "SOLICITORADDRESS", "SOLICITORCONDUCTINGSOLICITOR", "SOLICITORCONDUCTINGSOLICITORDOT", "SOLICITORDX",
    "SOLICITOREMAIL", "SOLICITORFAX", "SOLICITORNAME", "SOLICITORNAMEDOT", "SOLICITORREF", "SOLICITORSTATUS",
    "SOLICITORSTATUSDOT", "SOLICITORTEL", "SOLICITORVATNO", "SOLICITORWEB",
};

// "ENHANCEMENTJUSTIFICATION" is offered as listed though the bill answers it with
// nothing yet.
const char* const BillFields[] = {"NARRATIVE", "ENHANCEMENTJUSTIFICATION", "PROPERTYDESCRIPTION"};

// Part has no base, so names it shares with items, such as DESCRIPTION, PARTNO and VATRATE, have
// to be listed here again.
const char* const PartFields[] = {
    "ACTUALPROFIT", "ACTUALPROFITCLS", "ACTUALPROFITIP", "ACTUALPROFITANDDISBS", "ACTUALPROFITANDDISBSCLS",
    "ACTUALPROFITANDDISBSIP", "ACTUALPROFITANDDISBSNOMARKER", "ACTUALPROFITVAT", "ACTUALVAT", "ACTUALVATCLS",
    "ACTUALVATIP", "ACTUALVATNOMARKER", "ACTUALVATNOMARKERCLS", "ACTUALVATNOMARKERIP", "COUNSELSFAMOUNT",
    "COUNSELSFVAT", "GRANDTOTAL", "LIMITATIONAMOUNTCLS", "LIMITATIONAMOUNTIP", "NETTOTAL", "PROFITVAT",
    "TOTALCOUNSEL", "TOTALCOUNSELVAT", "TOTALDISBS", "TOTALDISBSCLS", "TOTALDISBSIP", "TOTALDISBSNOMARKER",
    "TOTALDISBSNOMARKERCLS", "TOTALDISBSNOMARKERIP", "TOTALDISBSVAT", "TOTALEXPERT", "TOTALEXPERTVAT",
    "TOTALLEADINGCOUNSEL", "TOTALLEADINGCOUNSELVAT", "TOTALNONCOUNSELDISBS", "TOTALNONCOUNSELDISBSVAT",
    "TOTALJUNIORCOUNSEL", "TOTALJUNIORCOUNSELVAT", "TOTALOTHERDISBS", "TOTALOTHERDISBSVAT", "TOTALPROFIT",
    "TOTALPROFITCLS", "TOTALPROFITIP", "TOTALPROFITANDDISBS", "TOTALPROFITANDDISBSCLS", "TOTALPROFITANDDISBSIP",
    "TOTALPROFITANDCOUNSEL", "TOTALPROFITANDCOUNSELCLS", "TOTALPROFITANDCOUNSELIP", "TOTALPROFITANDCOUNSELVAT",
    "TOTALPROFITVAT", "TOTALVAT", "TOTALVATCLS", "TOTALVATIP", "TOTALVATNOMARKER", "TOTALVATNOMARKERCLS",
    "TOTALVATNOMARKERIP", "VATRATE", "VATTOTAL", "ADDITIONALDESCRIPTION", "DATERANGE", "DEFAULTCATEGORYDESC",
    "DEFAULTCATEGORYNAME", "DESCRIPTION", "LIMITATIONPERCENTAGECLS", "LIMITATIONPERCENTAGEIP", "PARTENHJUSTIFICATION",
    "PARTNARRATIVE", "PARTNO", "PHASE", "SPECIALCLSIPPARTHEADING",
};

// One kind with its own names as a half-open range: First points at the first name and Last just
// past the final one. The pointers refer to the constant tables above and own nothing.
struct TKindRow
{
    TExportPhraseKind Kind;
    // None ends the chain.
    TExportPhraseKind Base;
    const char* const* First;
    const char* const* Last;
};

// Fills First and Last from one table name, so a table can grow without a count to maintain. It
// must be given the array itself, as std::begin and std::end cannot measure a plain pointer.
#define KR_FIELDS(Table) std::begin(Table), std::end(Table)
// Rows are found by Kind, so their order is free, but following Base must always end at None: a
// loop would make ExportPhraseKindFields call itself without end. The longest chains have four
// kinds, such as PartyWork, Container, BillItem, Item.
const TKindRow Kinds[] = {
    {K::Item, K::None, KR_FIELDS(ItemFields)},
    {K::BillItem, K::Item, KR_FIELDS(BillItemFields)},
    {K::Container, K::BillItem, KR_FIELDS(ContainerFields)},
    {K::ProcStep, K::Container, KR_FIELDS(ProcStepFields)},
    {K::PartyCategory, K::Container, KR_FIELDS(PartyCategoryFields)},
    {K::PartyWork, K::Container, KR_FIELDS(PartyWorkFields)},
    {K::Rates, K::BillItem, KR_FIELDS(RatesFields)},
    {K::Document, K::None, KR_FIELDS(DocumentFields)},
    {K::Bill, K::Document, KR_FIELDS(BillFields)},
    {K::Part, K::None, KR_FIELDS(PartFields)},
};
#undef KR_FIELDS

// None has no row and gives null, which is what stops the walk along the bases.
const TKindRow* FindKind(TExportPhraseKind Kind)
{
    for (const TKindRow& Row : Kinds)
        if (Row.Kind == Kind)
            return &Row;
    return nullptr;
}

} // namespace phrasefieldtables

TExportPhraseKind ExportPhraseKind(int ID)
{
    // Both ends of a range count: 2126 and 2134 are procedural steps, while 2004 lies in no range
    // and gives None.
    for (const phrasefieldtables::TPhraseIdRange& R : phrasefieldtables::PhraseIds)
        if (ID >= R.First && ID <= R.Last)
            return R.Kind;
    return TExportPhraseKind::None;
}

TExportPhraseKind ExportPhraseBaseKind(TExportPhraseKind Kind)
{
    const phrasefieldtables::TKindRow* Row = phrasefieldtables::FindKind(Kind);
    // None is the answer both for a kind without a base and for a kind without a row, so it does
    // not tell the two apart.
    return Row ? Row->Base : TExportPhraseKind::None;
}

QStringList ExportPhraseKindFields(TExportPhraseKind Kind)
{
    const phrasefieldtables::TKindRow* Row = phrasefieldtables::FindKind(Kind);
    if (!Row)
        return {};
    // The base list is built first by the same method, which puts the most general names at the
    // front.
    QStringList List = ExportPhraseKindFields(Row->Base);
    for (const char* const* Name = Row->First; Name != Row->Last; ++Name) {
        const QString Field = QString::fromLatin1(*Name).toUpper();
        // Keeps each name once, at its first position. For Container, AMOUNT and VAT have come
        // from Item already, so its table adds four names out of six.
        if (!List.contains(Field))
            List << Field;
    }
    return List;
}

// An unknown id passes through as None, which has no row, and so ends as an empty list.
QStringList ExportPhraseFields(int ID) { return ExportPhraseKindFields(ExportPhraseKind(ID)); }

} // namespace kr

/*
 * Supplies the wording tables for the CLAIM 1 schedule and ties them into the common export
 * options. The constructor creates the phrases from the name table and then fills them through
 * DefaultValues; loading, saving and clearing run the base class step first and the own phrases
 * second. The tables are joined by phrase id alone, so an id has to agree between them and the
 * getters in the header. Lookups try the own phrases first and then the common ones, which matters
 * for ids such as 1811 that have defaults here but no name.
 */
#include "export/options/claim1exportoptions.h"

#include <iterator>

namespace {

// Only these twelve ids become own phrases. A getter in the header whose id is missing from this
// table would find nothing to return.
constexpr TPhraseName CLAIM1PhraseNames[] = {
    {1115, u"PartHeading"}, {1109, u"AdditionalInfo"}, {1116, u"Disbs"},        {1110, u"Proc"},
    {1108, u"PartyAtts"},   {1107, u"PartyLongTCs"},   {1120, u"PartyLongLOs"}, {1121, u"PartyLongEOs"},
    {1118, u"PartyLongLIs"}, {1119, u"PartyPrep"},     {1111, u"PartyExtras"},  {1114, u"SchDate"},
};

// The third column is fixed wording, which the format in the fifth column quotes as $SIMPLETEXT$;
// 1107 thus puts "Long telephone call with" before the party's name. The backslash words are RTF,
// where \fs counts half-points, so \fs12 in row 1816 is 6 point. Rows 1811 to 1816 have no entry
// in CLAIM1PhraseNames and so concern phrases that this class does not create.
constexpr TPhraseDefault CLAIM1PhraseDefaults[] = {
    {1107, nullptr, u"Long telephone call with", nullptr, u"||$SIMPLETEXT$| $DATA.PartyName$ - ||$DATA.Description$|| $DATA.Estimated$|| $DATA.PrintOut$|", 0},
    {1108, nullptr, u"Attending", nullptr, u"||$SIMPLETEXT$| $DATA.PartyName$ - ||$DATA.Description$|| $DATA.Estimated$|| $DATA.PrintOut$|", 0},
    {1109, nullptr, nullptr, nullptr, u"|$DATA.Description$|| $DATA.Estimated$|| $DATA.PrintOut$|", 0},
    {1110, nullptr, nullptr, nullptr, u"|$DATA.Description$|| ($DATA.ProcDescription$)|| $DATA.Estimated$|| $DATA.PrintOut$|", 0},
    {1111, nullptr, nullptr, nullptr, u"|$DATA.PartyName$ - ||$DATA.Description$|| $DATA.Estimated$|| $DATA.PrintOut$|", 0},
    {1114, u"Formatting for the date field in the Schedule of Work Done", nullptr, nullptr, u"|$DATA.Date[dd/mm/yy]$|", 0},
    {1115, nullptr, nullptr, nullptr, u"{\\b\\i |Part $DATA.PartNo[o]$|| - $DATA.Description$|| $DATA.DateRange[dd/mm/yy]$|}| $DATA.AdditionalDescription$|", 0},
    {1116, u"The Disbursement items", nullptr, nullptr, u"|$DATA.Date[dd/mm/yy]$ - ||$DATA.Description$|| ($DATA.PartyName$)||($DATA.PercentageIfActive[xx.o]$% |of $DATA.OriginalDisbursementAmount[£txx.oo]$ |claimed) || $DATA.Estimated$|| $DATA.Receipt$|| $DATA.Invoice$|", 0},
    {1118, nullptr, u"Long letter in from", nullptr, u"||$SIMPLETEXT$| $DATA.PartyName$ - ||$DATA.Description$|| $DATA.Estimated$|| $DATA.PrintOut$|", 0},
    {1119, u"The additional information entry for party preparation out in a CLAIM1(A)", u"Preparation in connection with", nullptr, u"||$SIMPLETEXT$| $DATA.PartyName$ - ||$DATA.Description$|| $DATA.Estimated$|| $DATA.PrintOut$|", 0},
    {1120, u"The additional information entry for party long letters out in a CLAIM1(A)", u"Long letter out to", nullptr, u"||$SIMPLETEXT$| $DATA.PartyName$ - ||$DATA.Description$|| $DATA.Estimated$|| $DATA.PrintOut$|", 0},
    {1121, u"The additional information entry for party long emails in a CLAIM1(A)", u"Long email to", nullptr, u"||$SIMPLETEXT$| $DATA.PartyName$ - ||$DATA.Description$|| $DATA.Estimated$|| $DATA.PrintOut$|", 0},
    {1811, u"The Costs Draftsman's fee when claimed as a disbursement", u"Costs Draftsman's fee for preparing bill.", nullptr, nullptr, 0},
    {1812, u"The Costs Draftsman's fee when claimed at a pseudo-hourly rate", u"Costs Draftsman's fee for preparing bill.", nullptr, nullptr, 0},
    {1813, u"The Costs Draftsman's fee when claimed as a lump sum profit cost", u"Costs Draftsman's fee for preparing bill.", nullptr, nullptr, 0},
    {1814, u"The Costs Draftsman's minimum fee if applicable", u" (minimum fee)", nullptr, nullptr, 0},
    {1816, nullptr, nullptr, nullptr, u"\\qr\\f0\\fs12 |$DATA.ExportDate[dd/mm/yy]$|| (|$DATA.DraftsmanRef$)|| ($DATA.PageField$)|\\par", 0},
};
// The twelve own phrases plus the four draftsman's fee phrases 1811 to 1814. Row 1816 has a
// default above but is not offered in this list.
constexpr TPhraseListEntry CLAIM1ExportPhraseEntries[] = {
    {u"Additional Info", 1109, lcAlways},
    {u"Procedural Step Additional Info", 1110, lcAlways},
    {u"Party Attendances Additional Info", 1108, lcAlways},
    {u"Party Long Telephone Calls Additional Info", 1107, lcAlways},
    {u"Party Long Letters Out Additional Info", 1120, lcAlways},
    {u"Party Long Emails Additional Info", 1121, lcAlways},
    {u"Party Long Letters In Additional Info", 1118, lcAlways},
    {u"Party Preparation Additional Info", 1119, lcAlways},
    {u"Party Miscellaneous Attendances Additional Info", 1111, lcAlways},
    {u"Part Heading", 1115, lcAlways},
    {u"Disbursements", 1116, lcAlways},
    {u"Schedule Date ", 1114, lcAlways},
    {u"Costs Draftsman's Fee Disbursement", 1811, lcAlways},
    {u"Costs Draftsman's Fee Lump Sum", 1813, lcAlways},
    {u"Costs Draftsman's Fee Hourly", 1812, lcAlways},
    {u"Costs Draftsman's Minimum Fee", 1814, lcAlways},
};

} // namespace

const TkrClassInfo& TCLAIM1ExportOptions::StaticClass()
{
    return kr::ClassInfoFor<TCLAIM1ExportOptions, TkrExportOptions>("TCLAIM1ExportOptions");
}
const TkrClassInfo& TCLAIM1ExportOptions::ClassType() const { return StaticClass(); }

TCLAIM1ExportOptions::TCLAIM1ExportOptions(TGridObject* aParent) : TkrExportOptions(1800, aParent)
{
    // The phrases must exist before DefaultValues runs, since that call fills them by id.
    CreateOwnPhrases(CLAIM1PhraseNames, std::size(CLAIM1PhraseNames), true);
    // Inside a constructor this virtual call runs this class's version, not that of a class
    // derived from it.
    DefaultValues();
}

void TCLAIM1ExportOptions::DefaultValues()
{
    TkrExportOptions::DefaultValues();
    // Applied after the base defaults, so the table's wording wins for an id that both set. The
    // row height is not reset here.
    ApplyDefaults(CLAIM1PhraseDefaults, std::size(CLAIM1PhraseDefaults));
}

void TCLAIM1ExportOptions::LoadSettings(TXmlNode Node)
{
    TkrExportOptions::LoadSettings(Node);
    // The base class has already been given the null node; only the own settings are skipped.
    if (!Node)
        return;
    LoadOwnPhrases(Node);
    kr::ReadOptionInt(Node, "DefaultScheduleRowHeight", FDefaultScheduleRowHeight);
}

void TCLAIM1ExportOptions::SaveSettings(TXmlNode Node, bool OverriddenOnly) const
{
    TkrExportOptions::SaveSettings(Node, OverriddenOnly);
    if (!Node)
        return;
    SaveOwnPhrases(Node, OverriddenOnly);
    // Written whatever OverriddenOnly says; the flag narrows only the phrases.
    kr::WriteOptionInt(Node, "DefaultScheduleRowHeight", FDefaultScheduleRowHeight);
}

void TCLAIM1ExportOptions::Clear()
{
    TkrExportOptions::Clear();
    ClearOwnPhrases();
}

TExportPhrase* TCLAIM1ExportOptions::PhraseByID(int ID) const
{
    // An own phrase hides a common one with the same id: 1109 is answered here, while 1811 goes on
    // to the common lookup.
    if (TExportPhrase* Own = OwnPhraseByID(ID))
        return Own;
    return CommonPhraseByID(ID, ciAll);
}

TExportPhrase* TCLAIM1ExportOptions::PhraseByName(const QString& Name) const
{
    if (TExportPhrase* Own = OwnPhraseByName(Name))
        return Own;
    return TkrExportOptions::PhraseByName(Name);
}

void TCLAIM1ExportOptions::GetExportPhrases(TExportPhraseList& List) const
{
    // std::size takes the count from the array itself, so a new row needs no count changed.
    AppendPhraseList(List, CLAIM1ExportPhraseEntries, std::size(CLAIM1ExportPhraseEntries));
}

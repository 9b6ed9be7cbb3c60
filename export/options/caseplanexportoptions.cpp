#include "export/options/caseplanexportoptions.h"

#include <iterator>

namespace {

// In the order of the file.
constexpr TPhraseName CasePlanPhraseNames[] = {
    {3021, u"CDFeeHourlyPre"},
    {3023, u"CDFeeLumpSumPre"},
    {3024, u"CDFeeDisbPost"},
    {3022, u"CDFeeLumpSumPost"},
    {3025, u"CDFeeHourlyPost"},
    {3005, u"Routine"},
    {3013, u"NonRoutine"},
    {3026, u"Court"},
    {3027, u"Date"},
    {3037, u"PartHeading"},
    {3036, u"Disbs"},
    {3011, u"UnidentifiedPreparation"},
    {3006, u"UnidentifiedAdvocacy"},
    {3000, u"UnidentifiedCounsel"},
    {3001, u"UnidentifiedTW"},
    {3009, u"UnidentifiedTC"},
    {3012, u"UnidentifiedLO"},
    {3010, u"UnidentifiedLI"},
    {3003, u"UnidentifiedLumpSum"},
    {3004, u"UnidentifiedCounselFee"},
    {3002, u"UnidentifiedExpert"},
    {3014, u"UnidentifiedDisb"},
    {3019, u"UnidentifiedrLO"},
    {3020, u"UnidentifiedEmail"},
};

constexpr TPhraseDefault CasePlanPhraseDefaults[] = {
    {3000, nullptr, u"attending counsel", nullptr, nullptr, 0},
    {3001, nullptr, u"travelling & waiting", nullptr, nullptr, 0},
    {3002, nullptr, u"Expert fees", nullptr, nullptr, 0},
    {3003, nullptr, u"Unspecified lump sum", nullptr, nullptr, 0},
    {3004, nullptr, u"Counsel's fees", nullptr, nullptr, 0},
    {3005, nullptr, u"routine work", nullptr, nullptr, 0},
    {3006, nullptr, u"advocacy", nullptr, nullptr, 0},
    {3009, nullptr, u"telephone calls", nullptr, nullptr, 0},
    {3010, nullptr, u"letters in", nullptr, nullptr, 0},
    {3011, nullptr, u"preparation", nullptr, nullptr, 0},
    {3012, nullptr, u"letters out", nullptr, nullptr, 0},
    {3013, nullptr, u"non-routine work", nullptr, nullptr, 0},
    {3014, nullptr, u"Disbursement", nullptr, nullptr, 0},
    {3019, nullptr, u"routine letters out", nullptr, nullptr, 0},
    {3020, nullptr, u"emails out", nullptr, nullptr, 0},
    {3021, nullptr, u"Costs Draftsman", nullptr, nullptr, 0},
    {3022, nullptr, u"Costs Draftsman preparing post Case Plan work done", nullptr, nullptr, 0},
    {3023, nullptr, u"Costs Draftsman preparing CLAIM1", nullptr, nullptr, 0},
    {3024, nullptr, u"Costs Draftsman's fee for preparing post Case Plan work done", nullptr, nullptr, 0},
    {3025, nullptr, u"Costs Draftsman preparing post Case Plan work done", nullptr, nullptr, 0},
    {3026, nullptr, u"in the", nullptr, u"|$SIMPLETEXT$ ||$DATA.CourtName$|", 0},
    {3027, u"Date formatting for events case plans.", nullptr, nullptr, u"|$DATA.Date[dd/mm/yy]$|", 0},
    {3036, u"The Disbursement items", nullptr, nullptr, u"|$DATA.Date[dd/mm/yy]$ - ||$DATA.Description$|| ($DATA.PartyName$)||($DATA.PercentageIfActive[xx.o]$% |of $DATA.OriginalDisbursementAmount[£txx.oo]$ |claimed) || $DATA.Estimated$|| $DATA.Receipt$|| $DATA.Invoice$|", 0},
    {3037, u"The heading for a part (where the option is selected)", nullptr, nullptr, u"{\\b\\i |Part $DATA.PartNo[o]$|| - $DATA.Description$|| $DATA.DateRange[dd/mm/yy]$|}| $DATA.AdditionalDescription$|", 0},
    {3811, u"The Costs Draftsman's fee when claimed as a disbursement", u"Costs Draftsman's fee for preparing Case Plan Stage", nullptr, u"|$SIMPLETEXT$| |$DATA.StageNo[o]%|", 0},
    {3812, u"The Costs Draftsman's fee when claimed at a pseudo-hourly rate", u"Costs Draftsman preparing Case Plan Stage", nullptr, u"|$SIMPLETEXT$| |$DATA.StageNo[o]%|", 0},
    {3813, u"The Costs Draftsman's fee when claimed as a lump sum profit cost", u"Costs Draftsman preparing Case Plan Stage", nullptr, u"|$SIMPLETEXT$| |$DATA.StageNo[o]%|", 0},
    {3814, u"The Costs Draftsman's minimum fee if applicable", u" (minimum fee)", nullptr, nullptr, 0},
};
constexpr TPhraseListEntry CasePlanExportPhraseEntries[] = {
    {u"Costs Draftsman's Fee Disbursement (Future Work)", 3811, lcAlways},
    {u"Costs Draftsman's Fee Lump Sum (Future Work)", 3813, lcAlways},
    {u"Costs Draftsman's Fee Hourly (Future Work)", 3812, lcAlways},
    {u"Costs Draftsman's Fee Lump Sum (Pre Case Plan)", 3023, lcAlways},
    {u"Costs Draftsman's Fee Hourly (Pre Case Plan)", 3021, lcAlways},
    {u"Costs Draftsman's Fee Disbursement(Post Case Plan)", 3024, lcAlways},
    {u"Costs Draftsman's Fee Lump Sum (Post Case Plan)", 3022, lcAlways},
    {u"Costs Draftsman's Fee Hourly (Post Case Plan)", 3025, lcAlways},
    {u"Costs Draftsman's Minimum Fee", 3814, lcAlways},
    {u"Date (Events)", 3027, lcAlways},
    {u"Disbursements Description", 3036, lcAlways},
    {u"Part Heading", 3037, lcAlways},
    {u"Routine Work", 3005, lcAlways},
    {u"Non-Routine Work", 3013, lcAlways},
    {u"Court", 3026, lcAlways},
    {u"Unidentified Preparation", 3011, lcAlways},
    {u"Unidentified Advocacy", 3006, lcAlways},
    {u"Unidentified Counsel", 3000, lcAlways},
    {u"Unidentified Travelling & Waiting", 3001, lcAlways},
    {u"Unidentified Telephone Calls", 3009, lcAlways},
    {u"Unidentified Letters Out", 3012, lcAlways},
    {u"Unidentified Letters In", 3010, lcAlways},
    {u"Unidentified Emails", 3020, lcAlways},
    {u"Unidentified Lump Sum", 3003, lcAlways},
    {u"Unidentified Counsel's Fee", 3004, lcAlways},
    {u"Unidentified Expert Fee", 3002, lcAlways},
    {u"Unidentified Disbursement", 3014, lcAlways},
};

} // namespace

const TkrClassInfo& TCasePlanExportOptions::StaticClass()
{
    return kr::ClassInfoFor<TCasePlanExportOptions, TkrExportOptions>("TCasePlanExportOptions");
}
const TkrClassInfo& TCasePlanExportOptions::ClassType() const { return StaticClass(); }

TCasePlanExportOptions::TCasePlanExportOptions(TGridObject* aParent) : TkrExportOptions(3800, aParent)
{
    CreateOwnPhrases(CasePlanPhraseNames, std::size(CasePlanPhraseNames), false);
    DefaultValues();
}

void TCasePlanExportOptions::DefaultValues()
{
    TkrExportOptions::DefaultValues();
    ApplyDefaults(CasePlanPhraseDefaults, std::size(CasePlanPhraseDefaults));
}

void TCasePlanExportOptions::LoadSettings(TXmlNode Node)
{
    TkrExportOptions::LoadSettings(Node);
    if (Node)
        LoadOwnPhrases(Node);
}

void TCasePlanExportOptions::SaveSettings(TXmlNode Node, bool OverriddenOnly) const
{
    TkrExportOptions::SaveSettings(Node, OverriddenOnly);
    if (Node)
        SaveOwnPhrases(Node, OverriddenOnly);
}

TExportPhrase* TCasePlanExportOptions::PhraseByID(int ID) const
{
    if (TExportPhrase* Own = OwnPhraseByID(ID))
        return Own;
    return CommonPhraseByID(ID, ciAll);
}

TExportPhrase* TCasePlanExportOptions::PhraseByName(const QString& Name) const
{
    if (TExportPhrase* Own = OwnPhraseByName(Name))
        return Own;
    return TkrExportOptions::PhraseByName(Name);
}

void TCasePlanExportOptions::GetExportPhrases(TExportPhraseList& List) const
{
    AppendPhraseList(List, CasePlanExportPhraseEntries, std::size(CasePlanExportPhraseEntries));
}

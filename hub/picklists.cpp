/*
 * Builds the text lists that drop-downs offer, nearly all from literals passed through one helper.
 * Each call returns a new list, so a caller may change its copy freely. The certificate groups are
 * read from the current presets instead, and the natures of proceedings from the model's table.
 * Several lists change with their flags, so a position has a meaning only together with the flags
 * that built the list.
 */
#include "hub/picklists.h"

#include "core/model/natureofproceedings.h"
#include "reference/presets/presetsbase.h"

namespace kr {

namespace {

// Reads each literal as Latin-1 and keeps the given order, so a text outside Latin-1 can't be
// added this way.
QStringList Texts(std::initializer_list<const char*> Items)
{
    QStringList List;
    for (const char* Item : Items)
        List << QString::fromLatin1(Item);
    return List;
}

} // namespace

QStringList GetCOPBillTypes()
{
    return Texts({"", "General Management", "Deputyship", "Statutory Will", "Property Sale"});
}

QStringList GetNAtureOfProceedings()
{
    QStringList List;
    GetNAtureOfProceedings(List);
    return List;
}

// The range is tested on the int, before narrowing to uint8_t: unchecked, 256 would wrap to 0 and
// 257 to 1. Here both give the text of nature 0, as does -1.
QString NatureOfProceedingsStr(int Nature)
{
    return Nature >= 0 && Nature < NatureOfProceedingsCount ? NatureOfProceedingsStr(static_cast<uint8_t>(Nature))
                                                            : NatureOfProceedingsStr(uint8_t{0});
}

QStringList GetSASHearingTypes()
{
    return Texts({"Interim Hearing", "Interim Application", "Directions Hearing", "Trial", "Fast Track Trial",
                  "Final Hearing"});
}

QStringList GetFundingItemTypes()
{
    return Texts({"Full", "Emergency", "Amended", "Discharged", "Revoked", "Prior Authority", "Change of Solicitor"});
}

QStringList GetCSFVat()
{
    return Texts({"As Part", "20", "17.5", "15", "0"});
}

QStringList GetCounselSuccessFeeLocations()
{
    return Texts({"With Solicitor's Success Fee", "End of each relevant Part", "End of Bill"});
}

QStringList GetSuccessFeeLocations()
{
    return Texts({"End of last relevant Part", "End of each relevant Part", "End of Bill"});
}

QStringList GetCategoryDisplayValues()
{
    return Texts({"When work is recorded", "Always", "Never"});
}

QStringList GetRateClassDisplayValues()
{
    return Texts({"Always", "When not zero", "When different from Preparation", "When work is recorded", "Never"});
}

QStringList GetCounselN260Types()
{
    return Texts({"None", "Advice", "Conference", "Documents", "Hearing"});
}

QStringList GetExpertWorkTypes()
{
    return Texts({"Report", "Conference", "Joint Statement", "Disbursement"});
}

QStringList GetLimitationTypes()
{
    return Texts({"Maximum", "Minimum", "Percentage", "Fixed"});
}

QStringList GetLimitBills()
{
    return Texts({"All Bills", "Bills for Court Assessment", "CLAIM1", "Breakdowns of Costs",
                  "Summary Assessment Schedules", "Case Plans", "Electronic Bills", "Costs Budgets"});
}

QStringList GetFASBoltOnBundleTypes()
{
    return Texts({"Bundle 1 (350-700 pages)", "Bundle 2 (701-1400 pages)", "Bundle 3 (over 1400 pages)"});
}

QStringList GetCategoryDescriptionTypes(bool FeeEarner)
{
    return FeeEarner ? Texts({"Name", "Initials"}) : Texts({"Description 1", "Description 2", "Description 3"});
}

// Read afresh on each call, so the result follows whichever presets are current at that moment.
QStringList GetCertificateGroups()
{
    QStringList Names;
    for (const auto& Group : CurrentPresets().CertificateGroups())
        Names.append(Group.Description());
    return Names;
}

// The optional texts are appended independently. With both flags "With Part Rates" is at index 4,
// but with WantPartRates alone it moves up to index 3, the place "In the Part" has otherwise.
QStringList GetPartNarrativeTypes(bool WantPart, bool WantPartRates)
{
    QStringList List = Texts({"None", "Instead of Narrative", "Appended to Narrative"});
    if (WantPart)
        List << QStringLiteral("In the Part");
    if (WantPartRates)
        List << QStringLiteral("With Part Rates");
    return List;
}

// Index 1 reads "Exported" with Alt and "Next Available Part" without it, so an index must be read
// back with the same flag.
QStringList GetExportPartNames(bool Alt)
{
    QStringList List{QStringLiteral("Not Exported")};
    if (Alt)
        List << QStringLiteral("Exported");
    else
        List << QStringLiteral("Next Available Part") << QStringLiteral("Specific Part");
    return List;
}

} // namespace kr

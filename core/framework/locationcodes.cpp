/*
 * Translates between location codes and data types, and builds the pick lists, all from constant
 * tables. Attendances and disbursements have separate tables because they share codes, so a
 * caller's IsAtt picks the table before any search. Both directions scan the same rows, so a code
 * written out for a type reads back as that type under the same IsAtt.
 */
#include "core/framework/locationcodes.h"

#include "core/framework/datatypenames.h"

namespace kr {

namespace {

struct TLocationCode
{
    TkrDataType DataType;
    const char* Code;
};

// Codes must stay unique within this table, as a search stops at the first match. A type added
// here reaches the pick list only if it is also added to AttsLocationOrder.
constexpr TLocationCode AttsLocationCodes[] = {
    {dtProcStepAtts, "PROC_STEP"},         {dtPartyWorkAtts, "PW_ATT"},
    {dtPartyWorkLongTCs, "PW_LTC"},        {dtPartyWorkLongLOs, "PW_LLO"},
    {dtPartyWorkLongEOs, "PW_LEO"},        {dtPartyWorkLongLIs, "PW_LLI"},
    {dtPartyWorkPrep, "PW_PREP"},          {dtPartyWorkMisc, "PW_MISC"},
    {dtPartyWorkStandardTCs, "PW_TC"},     {dtPartyWorkStandardLOs, "PW_LO"},
    {dtPartyWorkStandardEOs, "PW_EO"},     {dtPartyWorkStandardRLOs, "PW_RLO"},
    {dtPartyWorkStandardLIs, "PW_LI"},     {dtDocuments, "DOC"},
    {dtTWAtts, "TWA"},                     {dtCostsAtts, "COSTS"},
};

// Row order matters here: GetDisbsLocations offers the rows as they stand.
constexpr TLocationCode DisbsLocationCodes[] = {
    {dtProcStepDisbs, "PROC_STEP"},
    {dtPartyWorkDisbs, "PW_DISB"},
    {dtMiscDisbs, "MISC"},
    {dtCostsDisbs, "COSTS"},
};

// The order the pick lists offer the attendance locations in.
constexpr TkrDataType AttsLocationOrder[] = {
    dtProcStepAtts,         dtPartyWorkAtts,        dtPartyWorkLongTCs,     dtPartyWorkLongLOs,
    dtPartyWorkLongEOs,     dtPartyWorkLongLIs,     dtPartyWorkStandardTCs, dtPartyWorkStandardLOs,
    dtPartyWorkStandardEOs, dtPartyWorkStandardRLOs, dtPartyWorkStandardLIs, dtPartyWorkPrep,
    dtPartyWorkMisc,        dtDocuments,            dtTWAtts,               dtCostsAtts,
};

} // namespace

QString LocationName(TkrDataType DataType)
{
    const QString Text = DataTypeStr(DataType, true);
    // Only the first character is raised; the rest keeps its case, so "party work" becomes "Party
    // work".
    return Text.isEmpty() ? Text : Text.left(1).toUpper() + Text.mid(1);
}

QList<TLocation> GetAttsLocations()
{
    QList<TLocation> List;
    for (TkrDataType DataType : AttsLocationOrder)
        List.append({LocationName(DataType), DataType});
    return List;
}

QList<TLocation> GetDisbsLocations()
{
    QList<TLocation> List;
    for (const TLocationCode& Row : DisbsLocationCodes)
        List.append({LocationName(Row.DataType), Row.DataType});
    return List;
}

// "proc_step" gives dtProcStepAtts with IsAtt set and dtProcStepDisbs without it; "PW_DISB" with
// IsAtt set gives dtFiles.
TkrDataType GetLocationDataTypeFromInput(bool IsAtt, const QString& Code)
{
    // The parameter is auto because the two arrays differ in length and so in type.
    const auto Find = [&Code](const auto& Table) {
        for (const TLocationCode& Row : Table)
            if (Code.compare(QLatin1String(Row.Code), Qt::CaseInsensitive) == 0)
                return Row.DataType;
        return dtFiles;
    };
    return IsAtt ? Find(AttsLocationCodes) : Find(DisbsLocationCodes);
}

QString GetLocationFieldForOutput(bool IsAtt, TkrDataType DataType)
{
    const auto Find = [DataType](const auto& Table) {
        for (const TLocationCode& Row : Table)
            if (Row.DataType == DataType)
                return QString::fromLatin1(Row.Code);
        return QString();
    };
    return IsAtt ? Find(AttsLocationCodes) : Find(DisbsLocationCodes);
}

} // namespace kr

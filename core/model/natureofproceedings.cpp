/*
 * One table, indexed by the stored value, serves both directions and the pick list, so reordering
 * it would change the meaning of saved values.
 */
#include "core/model/natureofproceedings.h"

#include <array>

namespace {

constexpr std::array<const char*, kr::NatureOfProceedingsCount> NatureTexts = {
    "Not Specified", "Care (2007)",       "Care (2011)", "Other Public Law",     "Children",  "Finance",
    "Domestic Abuse", "Other Private Law", "Non Family",  "First Tier Tribunals", "Immigration", "Mental Health",
};

} // namespace

namespace kr {

QString NatureOfProceedingsStr(uint8_t Nature)
{
    return Nature < NatureTexts.size() ? QString::fromLatin1(NatureTexts[Nature]) : QString();
}

uint8_t NatureOfProceedingsFromStr(const QString& Text)
{
    for (size_t i = 0; i < NatureTexts.size(); ++i)
        if (Text.compare(QLatin1String(NatureTexts[i]), Qt::CaseInsensitive) == 0)
            return static_cast<uint8_t>(i);
    // Unknown text and "Not Specified" both give 0, so a caller cannot tell them apart.
    return 0;
}

void GetNAtureOfProceedings(QStringList& List)
{
    List.clear();
    for (const char* Text : NatureTexts)
        List.append(QString::fromLatin1(Text));
}

// Runs from "Care (2011)" to "Domestic Abuse"; "Care (2007)", value 1, is outside.
bool IsFASNatureOfProceedings(uint8_t Nature) { return Nature >= 2 && Nature <= 6; }

} // namespace kr

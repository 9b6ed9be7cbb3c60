// The hub's fixed pick lists and their texts: what the grids' drop-down
// columns and the settings windows offer. Each list is the program's own
// texts in the order offered; the lists that come from the open bill are the
// bill's own members.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

namespace kr {

// "", "General Management", "Deputyship", "Statutory Will", "Property Sale".
QStringList GetCOPBillTypes();
// The twelve natures of proceedings in enumeration order (the model's table;
// its kr::NatureOfProceedingsFromStr reads them back); a number outside them
// reads as the first, "Not Specified".
QStringList GetNAtureOfProceedings();
QString NatureOfProceedingsStr(int Nature);
QStringList GetSASHearingTypes();
QStringList GetFundingItemTypes();
QStringList GetCSFVat();
QStringList GetCounselSuccessFeeLocations();
QStringList GetSuccessFeeLocations();
QStringList GetCategoryDisplayValues();
QStringList GetRateClassDisplayValues();
QStringList GetCounselN260Types();
QStringList GetExpertWorkTypes();
QStringList GetLimitationTypes();
QStringList GetLimitBills();
QStringList GetFASBoltOnBundleTypes();
// "Name", "Initials" for fee earners, else the three descriptions.
QStringList GetCategoryDescriptionTypes(bool FeeEarner);
// The names of the presets' certificate groups, in their order.
QStringList GetCertificateGroups();
// "None", "Instead of Narrative", "Appended to Narrative", then "In the Part"
// and "With Part Rates" when asked for.
QStringList GetPartNarrativeTypes(bool WantPart, bool WantPartRates);
// "Not Exported", then "Exported" (Alt) or "Next Available Part",
// "Specific Part".
QStringList GetExportPartNames(bool Alt);

} // namespace kr

// What the fixed-fee pages of the claim window work out without a window:
// the entry of the care fee tables that a care case takes, the private
// family law fees and their threshold fees, the fee tables the presets
// choice names, and the texts the pages show.
#pragma once

#include "core/framework/currency.h"
#include "legalaid/legalaidtypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

class TCLAIM1AFees;
class TPFLRSFees;
class TkrPresetsBase;

namespace kr {

// The care key: the client ("C" child, "P" parent, "J" joined), the court
// ("H" High Court, "O" the other two), for a child or parent the clients
// acted for ("1" one, "2" two or more), then the region ("M", "N", "S",
// "W"): "CO2W", "JHN". Empty while one of them that counts is not answered.
QString CareFeeKey(TClaim1PublicLawClient Client, TClaim1CourtFinished Finished, TClaim1PublicLawActing Acting,
                   TClaim1PublicLawRegion Region);
// The table's amount under that key; none for a key the table lacks.
std::optional<Currency> CareFeeEntry(const TCLAIM1AFees& Table, const QString& Key);
// Joined clients acting for two or more take the entry once per client
// party of the case (at least once).
Currency JoinedCareFee(Currency Entry, int ClientParties);

// The care table of page 7 (Care2007) or page 8 by the presets choice.
TCLAIM1AFees* CareFeeTable(TkrPresetsBase& Presets, bool Care2007, TFixedFeePresets Choice);
// The private-law table of the kind by the presets choice; null for a choice
// without one.
TPFLRSFees* PrivateLawFeeTable(TkrPresetsBase& Presets, TPrivateLawType Kind, TFixedFeePresets Choice);

// The three figures of a private-law table the region and court choose
// ("HL", "OL", "HN", "ON" and then "3", "4", "S"); none while either is
// not answered.
struct TPrivateLawFigures
{
    Currency Level3;
    Currency Level4;
    Currency Settlement;
};
std::optional<TPrivateLawFigures> PrivateLawFigures(const TPFLRSFees& Table, TClaim1PrivateLawRegion Region,
                                                    TClaim1CourtFinished Finished);

// A private-law fee and the fee its threshold is measured against. The
// enforcement share is half the level-4 figure, rounded to the ten-
// thousandth with ties to even.
struct TPrivateLawFee
{
    Currency Fee;
    Currency Threshold;
};
// Level 3 and level 4 as ticked, plus the enforcement share.
TPrivateLawFee ChildrenFee(const TPrivateLawFigures& F, bool Level3, bool Level4, bool Enforcement);
// As children; the settlement figure adds to the fee but not to the
// threshold.
TPrivateLawFee FinanceFee(const TPrivateLawFigures& F, bool Level3, bool Level4, bool Settlement,
                          bool Enforcement);
// Level 4, and enforcement the whole level-4 figure again.
TPrivateLawFee DomesticAbuseFee(const TPrivateLawFigures& F, bool Level4, bool Enforcement);

// A presets change asks about the bill's FAS fees: always on the private
// law pages, on the care and other public law pages only when the choice
// moved to or from the first item.
bool PresetsChangeAsksFAS(TNatureOfProceedings PageNature, TFixedFeePresets Old, TFixedFeePresets New);
// "If you change the presets any FAS fees may no longer be correct. ..."
QString PresetsFASQuestion();

// The message of the "Notes" links, line by line (the care pages add the
// "Two or more" warning).
QStringList OtherProvidersNoteLines(bool Care);
// "Numbers only, please."
QString FixedFeeNumbersOnlyMessage();
// Percentages and VAT rates as plain numbers ("100", "17.5").
QString FixedFeeNumberText(Currency Value);
// Reads a typed fee, percentage or rate (en-GB whatever the machine's
// locale); an empty text or one that is no number gives none.
std::optional<Currency> ReadFixedFeeNumber(const QString& Text);

} // namespace kr

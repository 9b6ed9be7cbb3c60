/*
 * Works out care and private family law fees from preset tables, holding no state of its own. A
 * care fee goes through CareFeeTable, CareFeeKey and CareFeeEntry, with JoinedCareFee as a
 * possible last multiplication. A private-law fee goes through PrivateLawFeeTable and
 * PrivateLawFigures into one of the three fee functions. An unanswered or unsupported choice comes
 * back as an empty key, a null table or nullopt, so each result needs testing before the next step
 * uses it.
 */
#include "legalaid/windows/claim1feerules.h"

#include "core/calc/feetables.h"
#include "core/framework/moneyhelpers.h"
#include "reference/presets/presetsbase.h"

namespace kr {

// Letters are appended in the fixed order client, court, acting, region, because CareFeeEntry
// compares the whole string. An unanswered part returns an empty string at once, never a partial
// key. A parent in the FPC, acting for several, in the North gives "PO2N"; a joined client gets a
// key even while Acting is unanswered.
QString CareFeeKey(TClaim1PublicLawClient Client, TClaim1CourtFinished Finished, TClaim1PublicLawActing Acting,
                   TClaim1PublicLawRegion Region)
{
    QString Key;
    switch (Client) {
    case pucChild: Key += u'C'; break;
    case pucParent: Key += u'P'; break;
    case pucJoined: Key += u'J'; break;
    default: return QString();
    }
    switch (Finished) {
    case ccfHigh: Key += u'H'; break;
    case ccfCounty:
    case ccfFPC: Key += u'O'; break;
    default: return QString();
    }
    // Joined clients are one fee whoever is acted for.
    if (Client != pucJoined) {
        switch (Acting) {
        case puaSingle: Key += u'1'; break;
        case puaMulti: Key += u'2'; break;
        default: return QString();
        }
    }
    switch (Region) {
    case purMidlands: Key += u'M'; break;
    case purNorth: Key += u'N'; break;
    case purSouth: Key += u'S'; break;
    case purWales: Key += u'W'; break;
    default: return QString();
    }
    return Key;
}

std::optional<Currency> CareFeeEntry(const TCLAIM1AFees& Table, const QString& Key)
{
    // The names from Claim1AFeeName must match the letters of CareFeeKey exactly, case included; a
    // mismatch shows up only as nullopt.
    for (int I = 0; I < Claim1AFeeCount; ++I)
        if (Key == QLatin1String(Claim1AFeeName(Claim1AFee(I))))
            return Table.Fee(Claim1AFee(I));
    return std::nullopt;
}

Currency JoinedCareFee(Currency Entry, int ClientParties)
{
    // A count of zero or less is taken as one, so the fee never drops to nothing: an entry of 1000
    // gives 3000 for three parties and 1000 for none.
    return Entry * int64_t(ClientParties < 1 ? 1 : ClientParties);
}

// Returns the address of the presets' own table, so the caller must not delete it. Choice is
// ignored when Care2007 is set.
TCLAIM1AFees* CareFeeTable(TkrPresetsBase& Presets, bool Care2007, TFixedFeePresets Choice)
{
    if (Care2007)
        return &Presets.Care2007Fees();
    switch (Choice) {
    case ffp2010: return &Presets.Care2010Fees();
    case ffp2011: return &Presets.Care2011Fees();
    case ffp2014: return &Presets.Care2014Fees();
    }
    return nullptr;
}

TPFLRSFees* PrivateLawFeeTable(TkrPresetsBase& Presets, TPrivateLawType Kind, TFixedFeePresets Choice)
{
    // This test must come first: below it, whatever is not ffp2010 counts as 2011, so ffp2014
    // would otherwise pick the 2011 tables.
    if (Choice != ffp2010 && Choice != ffp2011)
        return nullptr;
    const bool Old = Choice == ffp2010;
    switch (Kind) {
    case pltChildren: return Old ? &Presets.PFLRSChildren2010Fees() : &Presets.PFLRSChildren2011Fees();
    case pltFinance: return Old ? &Presets.PFLRSFinancial2010Fees() : &Presets.PFLRSFinancial2011Fees();
    case pltDomesticAbuse:
        return Old ? &Presets.PFLRSDomesticAbuse2010Fees() : &Presets.PFLRSDomesticAbuse2011Fees();
    }
    return nullptr;
}

std::optional<TPrivateLawFigures> PrivateLawFigures(const TPFLRSFees& Table, TClaim1PrivateLawRegion Region,
                                                    TClaim1CourtFinished Finished)
{
    if (Region == cprrNone || Finished == ccfNone)
        return std::nullopt;
    // With the unanswered values gone, two flags suffice: a region other than London takes the N
    // entries, a court other than the High Court the O entries. London with a county court reads
    // OL3, OL4 and OLS.
    const bool London = Region == cprrLondon;
    const bool High = Finished == ccfHigh;
    using F = PFLRSFee;
    const F Level3 = London ? (High ? F::HL3 : F::OL3) : (High ? F::HN3 : F::ON3);
    const F Level4 = London ? (High ? F::HL4 : F::OL4) : (High ? F::HN4 : F::ON4);
    const F Settlement = London ? (High ? F::HLS : F::OLS) : (High ? F::HNS : F::ONS);
    return TPrivateLawFigures{Table.Fee(Level3), Table.Fee(Level4), Table.Fee(Settlement)};
}

namespace {
// Taken from the table figure, not from the level 4 tick, so enforcement adds its share even when
// level 4 is unticked.
Currency EnforcementShare(const TPrivateLawFigures& F) { return F.Level4.DividedBy(2); }
Currency Levels(const TPrivateLawFigures& F, bool Level3, bool Level4)
{
    return (Level3 ? F.Level3 : Currency()) + (Level4 ? F.Level4 : Currency());
}
} // namespace

// With figures of 200 and 300, level 3 plus enforcement gives 200 + 150 = 350, as both fee and
// threshold.
TPrivateLawFee ChildrenFee(const TPrivateLawFigures& F, bool Level3, bool Level4, bool Enforcement)
{
    Currency Fee = Levels(F, Level3, Level4);
    if (Enforcement)
        Fee += EnforcementShare(F);
    return {Fee, Fee};
}

TPrivateLawFee FinanceFee(const TPrivateLawFigures& F, bool Level3, bool Level4, bool Settlement,
                          bool Enforcement)
{
    // Both amounts start equal and only settlement separates them: level 3 at 200 with settlement
    // at 50 gives a fee of 250 and a threshold of 200. Ticks that exclude each other on the page
    // are not checked here; whatever is passed is added.
    TPrivateLawFee Result{Levels(F, Level3, Level4), Levels(F, Level3, Level4)};
    if (Settlement)
        Result.Fee += F.Settlement;
    if (Enforcement) {
        Result.Fee += EnforcementShare(F);
        Result.Threshold += EnforcementShare(F);
    }
    return Result;
}

TPrivateLawFee DomesticAbuseFee(const TPrivateLawFigures& F, bool Level4, bool Enforcement)
{
    // Level 4 at 300 gives 300 for either tick alone and 600 for both.
    const Currency Fee = (Level4 ? F.Level4 : Currency()) + (Enforcement ? F.Level4 : Currency());
    return {Fee, Fee};
}

bool PresetsChangeAsksFAS(TNatureOfProceedings PageNature, TFixedFeePresets Old, TFixedFeePresets New)
{
    // Comparing the two tests for ffp2010 is true when exactly one side is 2010: 2010 to 2014
    // asks, 2011 to 2014 does not.
    if (PageNature == cnpCare2010 || PageNature == cnpPublicLaw2010)
        return (Old == ffp2010) != (New == ffp2010);
    return true;
}

QString PresetsFASQuestion()
{
    return QStringLiteral("If you change the presets any FAS fees may no longer be correct. Would you like the "
                          "program to alter these for you?");
}

QStringList OtherProvidersNoteLines(bool Care)
{
    QStringList Lines{
        QStringLiteral("Note regarding the \"Other Providers Acted\" setting"),
        QString(),
        QStringLiteral("If you are completing a CCMS claim we believe that you should complete this section as "
                       "follows: "),
        QString(),
        QStringLiteral(" - The \u201Cother providers acted\u201D box should be ticked whether you are the first or a "
                       "subsequent solicitor"),
        QStringLiteral(" - If you are the subsequent solicitor the \u201CNo. of clients represented following change "
                       "of solicitor\u201D should always be Zero. The \u201CNo. of clients represented prior to the "
                       "change of solicitor\u201D appears to affect the pricing of the fixed fee and may need to be "
                       "set according to the level of fixed fee you expect."),
    };
    if (Care) {
        Lines << QString();
        Lines << QStringLiteral(" Please note that answering \"Two or more\" to both questions does not appear to be "
                                "a valid response.");
    }
    return Lines;
}

QString FixedFeeNumbersOnlyMessage() { return QStringLiteral("Numbers only, please."); }

QString FixedFeeNumberText(Currency Value) { return Value.ToPlainText(0); }

// Blank and unreadable text both give nullopt, so a caller that must tell them apart has to look
// at the text itself.
std::optional<Currency> ReadFixedFeeNumber(const QString& Text)
{
    if (Text.trimmed().isEmpty())
        return std::nullopt;
    Currency Value;
    if (!TryStrToTypedNumber(Text, TTypedNumberKind::Money, Value))
        return std::nullopt;
    return Value;
}

} // namespace kr

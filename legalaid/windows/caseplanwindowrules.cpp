/*
 * Answers the case plan window's questions from fixed tables and switches, keeping no state
 * between calls. A filter position becomes a bit that is tested against each section row, and the
 * same rows supply the captions. Four fee choices become an index into one of the presets' event
 * fee tables, which the caller passes in.
 */
#include "legalaid/windows/caseplanwindowrules.h"

#include "core/calc/feetables.h"
#include "reference/presets/presetsbase.h"

namespace {

// The values are positions in the list CasePlanFilters returns, so both must keep the same order.
// fCount stays last because the range check and the Always mask depend on it.
enum TFilter : int { fShowAll, fAllFamily, fAllCivil, fFamilyLAAv3, fFamilyEvents, fFamilyExtended, fCount };

struct TSectionRow
{
    TCasePlanSec Section;
    const char* Caption;
    // Bits of the filters that list the section.
    unsigned Filters;
};

constexpr unsigned Bit(TFilter F) { return 1u << F; }
constexpr unsigned Always = (1u << fCount) - 1;
// With six filters Always is 63, and taking out bit 2 leaves 59, so "Show All" still lists these
// sections.
constexpr unsigned ButCivil = Always & ~Bit(fAllCivil);
constexpr unsigned Civil = Bit(fShowAll) | Bit(fAllCivil);

// Row order is the order the sections are listed in. Every row carries the fShowAll bit; a new row
// needs it too, or the fallback filter would hide that section.
constexpr TSectionRow Sections[] = {
    {cpsGeneral, "General Options", Always},
    {cpsEvents, "Events", Bit(fShowAll) | Bit(fAllFamily) | Bit(fFamilyEvents)},
    {cpsObjectives, "Objectives", Always},
    {cpsCaseAnalysis, "Case Analysis", Civil},
    {cpsLiability, "Liability", Civil},
    {cpsCausation, "Causation", Civil},
    {cpsLimitation, "Limitation", Civil},
    {cpsQuantum, "Quantum", Civil},
    {cpsLegalIssues, "Legal Issues", ButCivil},
    {cpsFavourableFacts, "Favourable Facts", Always},
    {cpsUnfavourableFacts, "Unfavourable Facts", Always},
    {cpsFundingCode, "Funding Code Assessment", Always},
    {cpsCaseTheory, "Case Theory", Always},
    {cpsRates, "Rates Applied", Bit(fShowAll) | Bit(fAllFamily) | Bit(fFamilyExtended)},
    {cpsCostSharing, "Cost Sharing Agreement", Civil},
    {cpsCaseManagement, "Case Management Information", Always},
    {cpsExperts, "Experts", ButCivil},
    {cpsDistantCounsel, "Distant Counsel Justification", Always},
};

} // namespace

QStringList kr::CasePlanFilters()
{
    return {QStringLiteral("Show All"),      QStringLiteral("All Family"),    QStringLiteral("All Civil"),
            QStringLiteral("Family LAA v3"), QStringLiteral("Family Events"), QStringLiteral("Family Extended")};
}

QList<TCasePlanSec> kr::CasePlanSections(int Filter)
{
    // This must come before the shift below, which is undefined for a negative count such as the
    // -1 of a combo box with no selection.
    if (Filter < 0 || Filter >= fCount)
        Filter = fShowAll;
    QList<TCasePlanSec> Result;
    for (const TSectionRow& Row : Sections)
        if (Row.Filters & (1u << Filter))
            Result << Row.Section;
    return Result;
}

QString kr::CasePlanSectionCaption(TCasePlanSec Section)
{
    for (const TSectionRow& Row : Sections)
        if (Row.Section == Section)
            return QString::fromLatin1(Row.Caption);
    return QString();
}

const TEventAdvocateFee* kr::CasePlanSchemeFee(TkrPresetsBase& Presets, TEventsCasePlanType Scheme,
                                               TEventsContractDateType Contract, TEventsHearingLengthType Length,
                                               TEventsFinalCourtType Court)
{
    // All four must be known even where the scheme ignores some of them, as the two-advocate
    // schemes do with court and length.
    if (Scheme == ecpUnknown || Contract == ecdUnknown || Length == ehlUnknown || Court == efcUnknown)
        return nullptr;
    // The single-advocate tables run County/High, then up to/over ten
    // days, then old/new contract: CSO, CSN, CLO, CLN, HSO, HSN, HLO, HLN.
    const int New = Contract == ecdPostFeb2012 ? 1 : 0;
    // High Court over ten days gives 4 + 2 = 6, so an old contract takes entry 6 (HLO) and a new
    // one entry 7 (HLN).
    const int ByCourtAndLength = (Court == efcHigh ? 4 : 0) + (Length == ehlOver10Days ? 2 : 0);
    switch (Scheme) {
    case ecpSingleCounsel: return &Presets.SingleCounselEventFees().Entry(ByCourtAndLength + New);
    // The two-advocate table pairs old and new: LJ, J2, LS, JJ.
    case ecpLeaderJunior: return &Presets.MultiCounselEventFees().Entry(0 + New);
    // Senior and junior under a new contract takes 6 + 1 = 7, the last of the four pairs.
    case ecpTwoJunior: return &Presets.MultiCounselEventFees().Entry(2 + New);
    case ecpLeaderSolicitor: return &Presets.MultiCounselEventFees().Entry(4 + New);
    case ecpSeniorJunior: return &Presets.MultiCounselEventFees().Entry(6 + New);
    // A solicitor advocate is paid the new contract's fees whatever the date.
    case ecpSolicitorAdvocate: return &Presets.SolicitorAdvocateEventFees().Entry(ByCourtAndLength + 1);
    case ecpSolicitorAdvocateFAS: return &Presets.SolicitorAdvocateFASEventFees().Entry(ByCourtAndLength + 1);
    case ecpUnknown: break;
    }
    // A scheme value outside the enum also ends here.
    return nullptr;
}

QString kr::CasePlanLeaderCaption(TEventsCasePlanType Scheme)
{
    switch (Scheme) {
    case ecpTwoJunior: return QStringLiteral("Junior Counsel 2");
    case ecpSeniorJunior: return QStringLiteral("Senior Counsel");
    default: return QStringLiteral("Leading Counsel");
    }
}

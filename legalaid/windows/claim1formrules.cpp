/*
 * Translates between the claim's stored values and what the claim window shows, without touching a
 * widget or a claim. The claim type and the further-claims answer each have a pair of functions,
 * one per direction, and both halves of a pair must change together or an answer alters when it is
 * shown and read back. The rest is fixed tables, for the sections and the outcome lists, and
 * lookups from a page or field number. The tables are built on first use and are constant
 * afterwards, so the functions can be called in any order.
 */
#include "legalaid/windows/claim1formrules.h"

namespace kr {

// Spreads one stored type over four control values, given by position: costs-for choice, FAS,
// voluntary, summary. For each type listed, ClaimTypeFromControls gives the same type back. For
// example cctCourtBillSummaryFAS becomes LAA assessment with all three flags true, which reads
// back as cctCourtBillSummaryFAS. TClaim1Form has a method of the same name that hides this one
// inside the class, so a call from there needs the kr:: prefix.
TClaim1ClaimTypeControls ShowClaimType(TClaim1ClaimType Type)
{
    // There is no default label, so a compiler can warn when a type is added to the enumeration
    // without a case here.
    switch (Type) {
    case cctCourt: return {ccfAssessedByCourt, false, false, false};
    case cctLSC: return {ccfLAAAssessment, false, false, false};
    case cctCourtWithFAS: return {ccfAssessedByCourt, true, false, false};
    case cctHCC: return {ccfHighCostsCase, false, false, false};
    case cctHCCFAS: return {ccfHighCostsCase, true, false, false};
    case cctHCCEvents: return {ccfHighCostsCaseEvents, false, false, false};
    case cctHCCEventsFAS: return {ccfHighCostsCaseEvents, true, false, false};
    case cctLSCCourtBill: return {ccfLAAAssessment, false, true, false};
    case cctCourtBillSummary: return {ccfLAAAssessment, false, true, true};
    case cctCourtBillSummaryFAS: return {ccfLAAAssessment, true, true, true};
    }
    // Reached only by a value outside the listed types, such as a number cast to the enumeration;
    // it is shown like cctCourt.
    return {ccfAssessedByCourt, false, false, false};
}

// Several control settings can give the same type, because flags that do not apply to the chosen
// costs are ignored. Showing the resulting type again therefore clears them.
TClaim1ClaimType ClaimTypeFromControls(const TClaim1ClaimTypeControls& C)
{
    switch (C.CostsFor) {
    case ccfLAAAssessment:
        // Voluntary is tested before Summary, so Summary counts only when Voluntary is set. LAA
        // assessment with FAS and Summary ticked but Voluntary clear gives plain cctLSC.
        if (!C.Voluntary)
            return cctLSC;
        // FAS has no effect at this point either: a voluntary court bill without the summary is
        // cctLSCCourtBill whether or not FAS is ticked.
        if (!C.Summary)
            return cctLSCCourtBill;
        return C.WithFAS ? cctCourtBillSummaryFAS : cctCourtBillSummary;
    // Voluntary and Summary are not read for this choice or the two high-cost ones, so ticks left
    // over from LAA assessment do no harm.
    case ccfAssessedByCourt: return C.WithFAS ? cctCourtWithFAS : cctCourt;
    case ccfHighCostsCase: return C.WithFAS ? cctHCCFAS : cctHCC;
    case ccfHighCostsCaseEvents: return C.WithFAS ? cctHCCEventsFAS : cctHCCEvents;
    // A costs-for value outside the four choices counts as cctCourt, matching the fallback of
    // ShowClaimType.
    default: return cctCourt;
    }
}

bool IsAssessedByCourt(const TClaim1ClaimTypeControls& Controls)
{
    // Goes through the claim type rather than comparing CostsFor, so an unrecognised choice, which
    // falls back to cctCourt, also counts as assessed by court.
    const TClaim1ClaimType Type = ClaimTypeFromControls(Controls);
    return Type == cctCourt || Type == cctCourtWithFAS;
}

namespace {

const QList<TClaim1Section>& AllSections()
{
    // The order here is the order in which Claim1Sections returns the sections. Each row holds the
    // page number, two captions and a description.
    static const QList<TClaim1Section> Sections{
        {c1pGeneral, QStringLiteral("General"), QStringLiteral("General Settings"),
         QStringLiteral("The form type, the kind of claim, legal help and the schedule's layout")},
        {c1pOutcome, QStringLiteral("Outcome of Case"), QStringLiteral("Outcome of Case"),
         QStringLiteral("The stages reached, how and at what stage the case ended, and late submission")},
        {c1pPanel, QStringLiteral("Panel Membership"), QStringLiteral("Panel Membership & Certification"),
         QStringLiteral("Accreditation schemes, panel members and the certification name")},
        {c1pCounselExperts, QStringLiteral("Counsel & Experts"), QStringLiteral("Counsel & Experts"),
         QStringLiteral("Counsel's claims under the graduated fee scheme and the joint experts")},
        {c1pAssessedCosts, QStringLiteral("Assessed Costs"), QStringLiteral("Assessed Costs"),
         QStringLiteral("The assessed profit costs, disbursements and counsel's fees")},
        {c1pAwarded, QStringLiteral("Costs/Property Awarded"), QStringLiteral("Costs & Property Awarded"),
         QStringLiteral("The costs, interest and property awarded and what has been recovered")},
        {c1pDebtor, QStringLiteral("Debtor's Details"), QStringLiteral("Debtor's Details"),
         QStringLiteral("Who owes the costs awarded, their employment, means and solicitor")},
        {c1pCare2007, QStringLiteral("Care (2007)"), QStringLiteral("Care (2007)"),
         QStringLiteral("The fixed fee of care proceedings under the 2007 scheme")},
        {c1pCare2011, QStringLiteral("Care (2011)"), QStringLiteral("Care (2011)"),
         QStringLiteral("The fixed fee of care proceedings under the 2011 scheme")},
        {c1pOtherPublicLaw, QStringLiteral("Other Public Law"), QStringLiteral("Other Public Law"),
         QStringLiteral("The fixed fee of other public law proceedings")},
        {c1pChildren, QStringLiteral("Children"), QStringLiteral("Children"),
         QStringLiteral("The fixed fee of private law children proceedings")},
        {c1pFinance, QStringLiteral("Finance"), QStringLiteral("Finance"),
         QStringLiteral("The fixed fee of finance proceedings")},
        {c1pDomesticAbuse, QStringLiteral("Domestic Abuse"), QStringLiteral("Domestic Abuse"),
         QStringLiteral("The fixed fee of domestic abuse proceedings")},
    };
    return Sections;
}

// The pages that Claim1Sections leaves out for a CCMS claim.
bool FormOnly(int Page)
{
    return Page == c1pOutcome || Page == c1pAwarded || Page == c1pDebtor;
}

} // namespace

// Keeps the table's order. A CCMS claim gets ten of the thirteen sections; with any other form
// type the first half of the test is true and all thirteen are returned.
QList<TClaim1Section> Claim1Sections(TClaim1FormType FormType)
{
    QList<TClaim1Section> Result;
    for (const TClaim1Section& S : AllSections())
        if (FormType != cftCCMS || !FormOnly(S.Page))
            Result << S;
    return Result;
}

// Searches the whole table whatever the form type, so a page left out for CCMS is still found
// here.
TClaim1Section Claim1SectionOfPage(int Page)
{
    for (const TClaim1Section& S : AllSections())
        if (S.Page == Page)
            return S;
    // An unknown page gives a default-constructed section rather than an error.
    return {};
}

const QStringList& OutcomeStageItems()
{
    static const QStringList Items{
        QStringLiteral("A - No proceedings issued"),
        QStringLiteral("B - Proceedings issued, no final hearing"),
        QStringLiteral("C - Determined at final hearing"),
        QStringLiteral("D - Determined on appeal"),
        QStringLiteral("E1 - Judicial Review: No proceedings issued"),
        QStringLiteral("E2 - Judicial Review: Proceedings issued, case concluded before permission granted"),
        QStringLiteral("F1 - Judicial Review: Permission refused, concluded at first application stage (usually "
                       "papers)"),
        QStringLiteral("F2 - Judicial Review: Permission refused, concluded at a rolled-up hearing"),
        QStringLiteral("G - Judicial Review: Permission not granted, concluded after renewed application"),
        QStringLiteral("H - Judicial Review: Permission granted, no final hearing took place"),
        QStringLiteral("I1 - Judicial Review: Permission granted, detemined at final hearing"),
        QStringLiteral("I2 - Judicial Review: Permission granted, determined at a rolled-up hearing"),
        QStringLiteral("J - Judicial Review: Permission granted, detemined on appeal"),
        QStringLiteral("K - Interim bill: Fixed fee cases, change of solicitor"),
        QStringLiteral("L - Interim bill: Fixed fee cases, aspect concluded"),
        QStringLiteral("M - Interim bill: VHCC, stage concluded"),
    };
    return Items;
}

const QStringList& OutcomeHowItems()
{
    // Letters run without gaps, so index 0 is A and index 8 is I. The letters are particular to
    // each list: G is an interim bill here but a judicial review stage in OutcomeStageItems.
    static const QStringList Items{
        QStringLiteral("A - Case withdrawn on solicitor or counsel's recommendations"),
        QStringLiteral("B - Client withdrew or ceased to give instructions"),
        QStringLiteral("C - Case otherwise withdrawn/not proceeded with on merits"),
        QStringLiteral("D - Settled"),
        QStringLiteral("E - Determined by Court/contested hearing"),
        QStringLiteral("F - Funding withdrawn, not merits related"),
        QStringLiteral("G - Interim bill: Fixed fee cases, change of solicitor"),
        QStringLiteral("H - Interim bill: Fixed fee cases, aspect concluded"),
        QStringLiteral("I - Interim bill: VHCC, stage concluded"),
    };
    return Items;
}

const QStringList& OutcomeResultItems()
{
    static const QStringList Items{
        QStringLiteral("A - Family: Lump sum / property adjustment and periodical payments"),
        QStringLiteral("B - Family: Lump sum / property adjustment only"),
        QStringLiteral("C - Family: Periodical payments only"),
        QStringLiteral("D - Family: Client is respondent - client's liability to other party reduced, avoided or "
                       "less than claimed"),
        QStringLiteral("E - Possession: Proceedings dismissed or withdrawn"),
        QStringLiteral("F - Possession: Suspended possession Order made"),
        QStringLiteral("G - Possession: Proceedings adjourned on terms"),
        QStringLiteral("H - Disrepair: Client obtains Order or agreement for repairs and compensation"),
        QStringLiteral("I - Disrepair: Client obtains Order or agreement for repairs only"),
        QStringLiteral("J - Disrepair: Client obtains compensation only"),
        QStringLiteral("K - Non family: Damages recovered in full"),
        QStringLiteral("L - Non family: Reduced damages recovered (see guidance)"),
        QStringLiteral("M - Non family: Client is defendant - claimant recovers no damages or reduced damages only"),
        QStringLiteral("N - General: Substantive Order in favour of the client"),
        QStringLiteral("O - General: Settlement - with significant benefits for the client"),
        QStringLiteral("P - General: Explanation or apology secured"),
        QStringLiteral("Q - General: Outcome not known / client proceeding by other means"),
        QStringLiteral("R - General: None of the above apply (i.e. concluded with no favourable Order or "
                       "settlement)"),
    };
    return Items;
}

const QStringList& OutcomeADRItems()
{
    static const QStringList Items{
        QStringLiteral("A - No ADR: Not considered appropriate and neither side proposed any form of ADR"),
        QStringLiteral("B - No ADR: We proposed but opponent declined"),
        QStringLiteral("C - No ADR: Opponent proposed but we declined"),
        QStringLiteral("D - No ADR: Both sides agreed to ADR but case concluded without its use"),
        QStringLiteral("E - Mediation: Case resolved"),
        QStringLiteral("F - Mediation: Led to a significant narrowing of the issues or earlier settlement"),
        QStringLiteral("G - Mediation: Case continued and was not significantly assisted by mediation"),
        QStringLiteral("H - ADR: Case resolved"),
        QStringLiteral("I - ADR: Led to a significant narrowing of the issues or earlier settlement"),
        QStringLiteral("J - ADR: Case continued and was not significantly assisted by ADR"),
    };
    return Items;
}

const QStringList& OutcomeBenefitsItems()
{
    // The codes are not alphabetical: index 0 is P and index 1 is N.
    static const QStringList Items{
        QStringLiteral("P - The case achieved significant benefits for individuals other than the client (see "
                       "guidance)"),
        QStringLiteral("N - No such wider public benefits achieved"),
    };
    return Items;
}

// Gives the item index for the further-claims answer. The numbering runs opposite to a yes-first
// list: no further claims is item 0 and further claims is item 1. Anything else, including
// cbUnknown, is item 2.
int FinalBillItem(TClaim1Bool FurtherClaims)
{
    switch (FurtherClaims) {
    case cbYes: return 1;
    case cbNo: return 0;
    default: return 2;
    }
}

// The inverse of FinalBillItem: item 1 gives cbYes, which FinalBillItem turns back into 1.
bool FurtherClaimsFromFinalBillItem(int Item, TClaim1Bool& FurtherClaims)
{
    switch (Item) {
    case 0: FurtherClaims = cbNo; return true;
    case 1: FurtherClaims = cbYes; return true;
    case 2: FurtherClaims = cbUnknown; return true;
    // For an index outside 0 to 2, such as -1, FurtherClaims keeps its earlier value, so a caller
    // must check the result before storing it.
    default: return false;
    }
}

// Maps a searchable field's index to the page that holds its control. The page may not be listed
// for the current form type: index 20 gives c1pDebtor, which Claim1Sections omits for CCMS.
int Claim1FieldPage(int Index)
{
    // Indexes 0 and 1 stand apart from the rest of their pages' runs, so the numbering does not
    // follow page order and each page needs its own ranges.
    if (Index == 0 || (Index >= 5 && Index <= 10))
        return c1pGeneral;
    if (Index == 1 || (Index >= 11 && Index <= 13))
        return c1pOutcome;
    if (Index >= 2 && Index <= 4)
        return c1pPanel;
    if (Index >= 14 && Index <= 39)
        return c1pDebtor;
    if (Index == 40 || Index == Claim1JointExpertsField)
        return c1pCounselExperts;
    if (Index >= 42 && Index <= 44)
        return c1pAwarded;
    // No page has this number in the lookup's sense; it marks an index that belongs to no range
    // above, such as a negative one or 45 and beyond unless it is the joint experts field.
    return -1;
}


} // namespace kr

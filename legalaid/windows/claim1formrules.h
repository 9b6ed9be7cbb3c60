// The rules of the legal-aid claim window that need no window: the kind of
// claim its four claim-type controls encode (both ways), the sections it
// lists for a form type, the answers of its outcome boxes, and which page
// holds the control of each searchable field of the claim.
#pragma once

#include "legalaid/legalaidtypes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace kr {

// The items of "Claim for costs", in their order on the window.
enum TClaim1CostsFor : int {
    ccfNoSelection = -1,
    ccfLAAAssessment = 0,
    ccfAssessedByCourt = 1,
    ccfHighCostsCase = 2,
    ccfHighCostsCaseEvents = 3,
};

// What the four claim-type controls show.
struct TClaim1ClaimTypeControls
{
    int CostsFor = ccfNoSelection;
    bool WithFAS = false;
    bool Voluntary = false;
    bool Summary = false;

    bool operator==(const TClaim1ClaimTypeControls&) const = default;
};

// The controls that show a claim type.
TClaim1ClaimTypeControls ShowClaimType(TClaim1ClaimType Type);
// The claim type the controls give; no selection gives cctCourt.
TClaim1ClaimType ClaimTypeFromControls(const TClaim1ClaimTypeControls& Controls);
// The controls give an assessed-by-the-court claim.
bool IsAssessedByCourt(const TClaim1ClaimTypeControls& Controls);

// The window's pages, by number.
enum TClaim1PageNo : int {
    c1pGeneral = 0,
    c1pOutcome = 1,
    c1pPanel = 2,
    c1pCounselExperts = 3,
    c1pAssessedCosts = 4,
    c1pAwarded = 5,
    c1pDebtor = 6,
    c1pCare2007 = 7,
    c1pCare2011 = 8,
    c1pOtherPublicLaw = 9,
    c1pChildren = 10,
    c1pFinance = 11,
    c1pDomesticAbuse = 12,
    c1pPageCount = 13,
};

// One entry of the section list.
struct TClaim1Section
{
    int Page = 0;
    QString Name;
    QString Heading;
    QString Hint;
};

// Every section, in list order; a CCMS claim has no outcome, awarded or
// debtor section.
QList<TClaim1Section> Claim1Sections(TClaim1FormType FormType);
// The section of a page (listed or not).
TClaim1Section Claim1SectionOfPage(int Page);

// The items of the five outcome boxes (item index + 1 is the value).
const QStringList& OutcomeStageItems();
const QStringList& OutcomeHowItems();
const QStringList& OutcomeResultItems();
const QStringList& OutcomeADRItems();
const QStringList& OutcomeBenefitsItems();

// "Final Bill?" shows the inverse of whether further claims follow:
// the item shown for the stored answer, and the answer an item stores
// (item -1: no selection, stores nothing, given as false).
int FinalBillItem(TClaim1Bool FurtherClaims);
bool FurtherClaimsFromFinalBillItem(int Item, TClaim1Bool& FurtherClaims);

// The page holding the control of a searchable field of the claim; -1
// for an index the claim does not use.
int Claim1FieldPage(int Index);
// The field index of the joint experts, whose hits select a grid cell.
inline constexpr int Claim1JointExpertsField = 41;

} // namespace kr

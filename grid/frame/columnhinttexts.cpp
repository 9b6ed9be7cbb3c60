/*
 * Turns a column kind into one sentence, looking first in a fixed table and only then building a
 * sentence from the column's default title. Two arrays feed one hash: FixedHints supplies wording,
 * and NoHint supplies kinds whose stored string is empty. The hash is filled on first use and only
 * read afterwards, so callers need no setup. A kind found there gets its stored string even when
 * that is empty; a kind not found is given a temporary TGridColItem, whose default name goes into
 * a stock sentence.
 */
#include "grid/frame/columnhinttexts.h"

#include "core/framework/gridcols.h"
#include "grid/settings/columndefaults.h"
#include "grid/settings/gridcolitem.h"

#include <QtCore/QHash>

namespace {

// One row pairs a column kind with its finished wording. It is a plain aggregate, so the array
// below can be written as bare {kind, text} pairs and adding a hint takes one new row. The order
// of the rows has no effect on lookups, because Table() copies them into a hash keyed by ColType.
struct THint
{
    // Held as a plain int, the same type as the hash key and the argument of ColumnHintText, so
    // the cgc constants, the rows and the lookups meet without casts. Each kind should have one
    // row only: a second row for the same kind compiles without complaint and replaces the first
    // when the hash is filled.
    int ColType;
    // Points at a string literal, which lives as long as the program, so the row owns nothing and
    // nothing is freed. The u prefix gives the UTF-16 form that fromUtf16 reads. A long text split
    // over two lines is joined with nothing in between, so the first piece must carry the space:
    // "schedule or " followed by "in case plans" reads properly only because of the blank after
    // "or".
    const char16_t* Text;
};

// The hints whose wording is fixed.
const THint FixedHints[] = {
    {cgcDate, u"The date of the item"},
    {cgcDesc, u"The description for this item"},
    {cgcTime, u"The amount of time recorded for this attendance."},
    {cgcAmount, u"The amount of the disbursement less VAT"},
    {cgcVAT, u"The amount of VAT claimed for this disbursement"},
    {cgcCounsel, u"Used to assign this item to a Counsel so that it will count as Counsel's fees"},
    {cgcColSFLocation, u"Where in the bill the Success Fee should be claimed (applies to column bills only)."},
    {cgcLumpSum, u"An optional amount that can be claimed in place of time."},
    {cgcRatesClass, u"Whether this attendance is claimed at preparation rates, advocacy rates etc."},
    {cgcVatRate, u"The VAT rate applicable to this item. Click the button to define VAT in detail."},
    {cgcCLSLtdAmount, u"The amount by which the Legal Aid costs in this part should be limited."},
    {cgcSchDesc, u"An optional brief description for the procedural step that can be used in the Legal Aid schedule or "
                 u"in case plans etc."},
    {cgcProcType, u"Whether the procedural step represents an attendance or conference with or without Counsel"},
    {cgcMiscHeading,
     u"An option heading that can be used in a bill before any miscellaneous attendances for this party."},
    {cgcLAActivity, u"The Legal Aid activity that will be used for this item or its related items in a Legal Aid form "
                    u"or XML file."},
    {cgcEnhancement, u"The amount (or cumulative amount when not selected) of enhancement claimed on this item. Press "
                     u"the button to define enhancement in detail."},
    {cgcScheduleCategory, u"The category that this fee earner's work will appear under in the Legal Aid schedule"},
    {cgcSuccessFeeAssignment,
     u"Whether this part uses a success fee (as defined in the Additional Liabilities window)."},
    {cgcSFLocation, u"Where in the bill the Success Fee should be claimed (in Electronic Bills applies only to "
                    u"disbursements)."},
    {cgcRateRLO, u"The rate to be used for rotuine letters written in Court of Protection bills"},
    {cgcFundingItemType,
     u"Whether this item relates to the issue, amendment, discharge or revocation of the certificate."},
    {cgcClaim1Column, u"The column that this item will appear in in an exported CLAIM1."},
    {cgcIndex, u"This value can be used to specify the order of items that have the same date when sorted by date."},
    {cgcPhase, u"The Phase designation for electronic bills and costs budgets"},
    {cgcTask, u"The Task designation for electronic bills"},
    {cgcFAS, u"The Family Advocacy Scheme settings for this procedural step"},
    {cgcNatureOfProceedings, u"The Aspect for this part for use in a CLAIM1A form."},
    {cgcImportMatch, u"Other ways that this party is described in time recording data that may be imported."},
    {cgcProcEvent, u"How the procedural step is treated for LAA events based case plans."},
    {cgcPartyN260Section,
     u"The party section of the N260 form for summary assessment in which the costs of this party should appear."},
    {cgcDisbTypeOther, u"The type of work covered by \"Other Costs\""},
    {cgcLACourtType, u"The Court in which the work in this part was done, for CCMS purposes."},
    {cgcRecoverability, u"The percentage of this item that you feel will be receoverable from the other side."},
    {cgcAttsN260Section,
     u"The section of the N260 form for summary assessment in which this item should appear."},
    {cgcEntryNo, u"The reference of the original time recording system entry "},
    {cgcBudgetDiscussion, u"The Discussion concerning the amount claimed and/or offered."},
    {cgcExplanation, u"The explanation for claiming this Disbursement in a Precedent U"},
    // The rest, written in the same manner.
    {cgcFE, u"The fee earner who did the work."},
    {cgcPayee, u"The person or firm to whom the disbursement was paid."},
    {cgcInvoiceNo, u"The number of the invoice for this disbursement."},
    {cgcInvoiceDate, u"The date of the invoice for this disbursement."},
    {cgcDatepaid, u"The date on which this disbursement was paid."},
    {cgcExtraDesc, u"An optional further description used in exported bills."},
    {cgcStartDate, u"The first date covered by this item."},
    {cgcEndDate, u"The last date covered by this item."},
    {cgcAtts, u"The total amount of the attendances recorded for this item."},
    {cgcDisbs, u"The total amount of the disbursements recorded for this item."},
    {cgcShortcut, u"The function key that selects this party."},
    {cgcInitials, u"The initials used for this fee earner in bills and forms."},
    {cgcCategory, u"The category (grade) of this fee earner, which decides the rates used for their work."},
    {cgcBudgetCategory, u"The grade of this fee earner in costs budgets."},
    {cgcPercentage, u"The percentage of this disbursement that is claimed."},
    {cgcRatePreparation, u"The rate to be used for preparation."},
    {cgcRateAdvocacy, u"The rate to be used for advocacy."},
    {cgcRateCounsel, u"The rate to be used for attending with Counsel."},
    {cgcRateTW, u"The rate to be used for travelling and waiting."},
    {cgcRateTC, u"The rate to be used for routine telephone calls."},
    {cgcRateLO, u"The rate to be used for routine letters out."},
    {cgcRateLI, u"The rate to be used for routine letters in."},
    {cgcRateEmail, u"The rate to be used for routine emails."},
    {cgcRateFromPart, u"The part whose rates are used for this part."},
    {cgcRateCatName, u"The category whose rates these are."},
    {cgcRateDisplayPreparation, u"When the preparation rate is shown in exported bills"},
    {cgcRateDisplayAdvocacy, u"When the advocacy rate is shown in exported bills"},
    {cgcRateDisplayCounsel, u"When the rate for attending with Counsel is shown in exported bills"},
    {cgcRateDisplayTW, u"When the travelling and waiting rate is shown in exported bills"},
    {cgcRateDisplayTC, u"When the telephone call rate is shown in exported bills"},
    {cgcRateDisplayLO, u"When the letters out rate is shown in exported bills"},
    {cgcRateDisplayLI, u"When the letters in rate is shown in exported bills"},
    {cgcRateDisplayrLO, u"When the Court of Protection routine letters rate is shown in exported bills"},
    {cgcRateDisplayEmail, u"When the email rate is shown in exported bills"},
    {cgcCategoryDisplay, u"When the rates of this category are shown in exported bills."},
    {cgcDesc2, u"The second description of this category, used where the bill asks for it."},
    {cgcDesc3, u"The third description of this category, used where the bill asks for it."},
    {cgcBudgetRates, u"The rates used for this item in costs budgets."},
    {cgcLTMID, u"The identifier of this item in the time recording system."},
    {cgcFEInfo, u"Further information about this fee earner shown in forms and schedules."},
    {cgcPartyWorkParty, u"The party this work was done for or with."},
    {cgcLongTCs, u"The total number of long telephone calls recorded for this party."},
    {cgcLongLOs, u"The total number of long letters out recorded for this party."},
    {cgcLongEOs, u"The total number of long emails recorded for this party."},
    {cgcLongLIs, u"The total number of long letters in recorded for this party."},
    {cgcPartyPrep, u"The total amount of preparation recorded for this party."},
    {cgcMiscAtts, u"The total amount of miscellaneous attendances recorded for this party."},
    {cgcPartyWorkTC, u"The total number of routine telephone calls recorded for this party."},
    {cgcPartyWorkLO, u"The total number of routine letters out recorded for this party."},
    {cgcPartyWorkEmail, u"The total number of routine emails recorded for this party."},
    {cgcPartyWorkrLO, u"The total number of Court of Protection routine letters recorded for this party."},
    {cgcPartyWorkLI, u"The total number of routine letters in recorded for this party."},
    {cgcPartyFE, u"The fee earner whose routine items these are."},
    {cgcTC, u"The number of routine telephone calls made by this fee earner."},
    {cgcLO, u"The number of routine letters out written by this fee earner."},
    {cgcLI, u"The number of routine letters in read by this fee earner."},
    {cgcEmail, u"The number of routine emails sent by this fee earner."},
    {cgcrLO, u"The number of Court of Protection routine letters written by this fee earner."},
    {cgcExportPosition, u"Where this party's work appears in exported bills."},
    {cgcPartNarrative, u"The narrative shown for this part in exported bills."},
    {cgcPartEnhJust, u"The justification for the enhancement claimed in this part."},
    {cgcIPLtdAmount, u"The amount by which the inter partes costs in this part should be limited."},
    {cgcDefaultPhase, u"The phase given to work in this part that has no phase of its own."},
    {cgcDefaultActivity, u"The activity given to work that has no activity of its own."},
    {cgcSAS, u"The summary assessment settings for this procedural step."},
    {cgcSASDate, u"The date of the summary assessment hearing for this part."},
    {cgcSASHearingType, u"The type of hearing at which the costs of this part were summarily assessed."},
    {cgcSASJudge, u"The judge who summarily assessed the costs of this part."},
    {cgcSuccessFeePercentage, u"The percentage of the success fee claimed."},
    {cgcSFLimitPercentage, u"The percentage of damages to which the success fee is limited."},
    {cgcSFDamages, u"The damages to which the success fee limit applies."},
    {cgcColSFVatRate, u"The VAT rate applicable to Counsel's success fee."},
    {cgcCasePartyStatus, u"The status of this party in the case."},
    {cgcCasePartyType, u"Whether this party is a person or an organisation."},
    {cgcTitle, u"The title of this party for use on Legal Aid forms."},
    {cgcFirstName, u"The first name of this party for use on Legal Aid forms."},
    {cgcLastName, u"The last name of this party for use on Legal Aid forms."},
    {cgcBirthSurname, u"The surname at birth of this party for use on Legal Aid forms."},
    {cgcBirthDate, u"The date of birth of this party for use on Legal Aid forms."},
    {cgcFundingCertificate, u"The funding certificate of this party for use on Legal Aid forms."},
    {cgcFundingItemDate, u"The date of this certificate item."},
    {cgcFundingItemScope, u"The scope of the certificate given by this item."},
    {cgcFundingItemLimitation, u"The limitation of the certificate given by this item."},
    {cgcExportDesc, u"The name of this Counsel as shown in exported bills."},
    {cgcLSCAccount, u"The Legal Aid account number of this Counsel."},
    {cgcCounselRate, u"The hourly rate of this Counsel."},
    {cgcDisbGroup, u"The group of this disbursement, for electronic bills and Legal Aid forms."},
    {cgcDisbType, u"The type of this disbursement within its group."},
    {cgcExpertWorkType, u"The type of work the expert did."},
    {cgcExpertPrepRate, u"The expert's rate for preparation."},
    {cgcExpertPrepCost, u"The total cost of the expert's preparation."},
    {cgcExpertCourtRate, u"The expert's rate for attending court."},
    {cgcExpertCourtCost, u"The total cost of the expert's attendance at court."},
    {cgcExpertTravelCosts, u"The total cost of the expert's travel."},
    {cgcExpertOtherCosts, u"The total cost of the expert's other work."},
    {cgcExpertTime, u"The time the expert spent on the work."},
    {cgcAssessedDisb, u"The amount of this disbursement allowed on assessment."},
    {cgcAssessedDisbVat, u"The VAT on this disbursement allowed on assessment."},
    {cgcCMSActivity, u"The activity code given to this item in the time recording system."},
    {cgcPart, u"The part of the bill that holds this item."},
    {cgcBill, u"The bill that holds this item."},
    {cgcLocation, u"Where in the bill this item is recorded."},
    {cgcAttsLocation, u"Where in the bill this attendance is recorded."},
    {cgcDisbsLocation, u"Where in the bill this disbursement is recorded."},
    {cgcCaseDetails, u"The case details used for this bill."},
    {cgcDocRef, u"The reference of the document that supports this item."},
    {cgcCounselN260Type, u"The kind of Counsel's fee for the N260 form."},
    {cgcPayingParty, u"The party paying these costs."},
    {cgcReceivingParty, u"The party receiving these costs."},
    {cgcPhaseName, u"The name of this phase of the budget."},
    {cgcAssumptions, u"The assumptions on which this phase of the budget is based."},
    {cgcBudgetAmount, u"The amount budgeted for this phase."},
    {cgcIncurredAmount, u"The amount of costs incurred recorded for this phase."},
    {cgcAnticipatedAmount, u"The amount of costs anticipated recorded for this phase."},
    {cgcTotalAmount, u"The total amount of costs recorded for this phase."},
    {cgcBudgetVariationAmount, u"The amount of the variation sought in this phase of the budget."},
    {cgcBudgetVariationExplanation, u"The explanation of the variation sought in this phase of the budget."},
    {cgcBudgetVariationOffer, u"The amount offered for the variation in this phase of the budget."},
    {cgcBudgetVariationOfferComments, u"Comments on the offer made for the variation in this phase of the budget."},
    {cgcBudgetOffered, u"The amount offered for this phase of the budget."},
    {cgcBudgetOfferedProfit, u"The amount of profit costs offered for this phase of the budget."},
    {cgcBudgetOfferedNonCounselDisbs,
     u"The amount of disbursements other than Counsel's fees offered for this phase of the budget."},
    {cgcBudgetOfferedCounsel, u"The amount of Counsel's fees offered for this phase of the budget."},
    {cgcOSIncurredNonCounselDisbs,
     u"The incurred disbursements other than Counsel's fees in this opponent's budget"},
    {cgcOSIncurredCounsel, u"The incurred Counsel's fees in this opponent's budget"},
    {cgcOSIncurredProfit, u"The incurred profit costs in this opponent's budget"},
    {cgcOSAnticipatedNonCounselDisbs,
     u"The anticipated disbursements other than Counsel's fees in this opponent's budget"},
    {cgcOSAnticipatedCounsel, u"The anticipated Counsel's fees in this opponent's budget"},
    {cgcOSAnticipatedProfit, u"The anticipated profit costs in this opponent's budget"},
    {cgcOSAnticipatedTime, u"The anticipated time in this opponent's budget"},
    {cgcPrevInc, u"The amount of costs incurred before the current budget recorded for this phase."},
    {cgcPrevAnt, u"The amount of costs anticipated in the previous budget recorded for this phase."},
    {cgcRateUser1, u"The rate to be used for the first rate class of the user's own."},
    {cgcRateUser2, u"The rate to be used for the second rate class of the user's own."},
    {cgcRateUser3, u"The rate to be used for the third rate class of the user's own."},
    {cgcRateUser4, u"The rate to be used for the fourth rate class of the user's own."},
};

// The kinds with no hint at all.
const int NoHint[] = {
    cgcFixed,         cgcProperties,   cgcCLS,          cgcPaid,          cgcInvoice,       cgcReceipt,
    cgcBillType,      cgcPhaseTask,    cgcProposedPart, cgcProposedLocation, cgcProposedParty, cgcCMSHourlyRate,
    cgcTimeStamp,     cgcChangePart,   cgcChangeLocation, cgcChangeItem,  cgcChangeField,   cgcOldValue,
    cgcNewValue,      cgcUndoType,     cgcBudgetAssumptions, cgcPartCostsType, cgcLongRLOs, cgcNewCosts,
    cgcSFVatRate,     cgcAllocationPercentage, cgcCMSCategory, cgcOPGCategory,
};

// Merges both arrays into one lookup, so ColumnHintText has a single place to ask and does not
// scan about two hundred rows for each column. The result has three cases: a key with text is a
// fixed hint, a key with an empty string is a kind that must show nothing, and a missing key asks
// for the sentence made from the title.
const QHash<int, QString>& Table()
{
    // The lambda is called on the spot and its result initialises the static, so the filling runs
    // once, on the first call, and later calls go straight to the return. The language makes that
    // first initialisation happen once even if two threads arrive together. Being const, the hash
    // cannot be changed afterwards, so a new hint has to go into one of the arrays.
    static const QHash<int, QString> Made = [] {
        // A local, non-const hash is needed for the filling, since Made itself is const and cannot
        // take an insert once it exists.
        QHash<int, QString> H;
        // Each literal is converted to a QString here, once, so later lookups share the stored
        // string and do not convert again. No length is passed to fromUtf16, so it reads up to the
        // terminating zero that each literal has. For instance, cgcDate ends up as the key for
        // "The date of the item".
        for (const THint& Hint : FixedHints)
            H.insert(Hint.ColType, QString::fromUtf16(Hint.Text));
        // These kinds are stored as keys with an empty string, not left out. Left out, they would
        // count as unknown and get a sentence made from their title: cgcPaid must give an empty
        // hint, not "The ... of this item." This loop runs second and insert replaces an existing
        // value, so a kind written in both arrays ends up with no hint.
        for (int Kind : NoHint)
            H.insert(Kind, QString());
        // Hands the filled hash over to Made; no copy of the entries is made, since it is moved or
        // built in place.
        return H;
    }();
    // Returning a reference is sound because Made is a function static, not a local: it stays in
    // place until the program ends, and callers share the one hash.
    return Made;
}

} // namespace

namespace kr {

// Takes any int and answers in three steps: the stored string if the kind is in the table, an
// empty string if the column has no default name, and otherwise a sentence around that name. It
// keeps no state of its own, so the same kind gives the same table answer on every call. Callers
// should treat an empty result as "show no hint", not as a failure.
QString ColumnHintText(int ColType)
{
    // Bound as a const reference, so the shared hash is neither copied nor detached by the lookup.
    const auto& T = Table();
    // An iterator is used, not value(), because value() returns an empty string for a missing key
    // too. That would make a NoHint kind look the same as an unlisted one, yet the first must
    // return empty here while the second has to go on to the title below.
    if (auto It = T.constFind(ColType); It != T.constEnd())
        return *It;
    // A kind written in neither table: a sentence from its title.
    TGridColItem Col;
    // The kind must be set before the defaults are asked for: the next call receives only the
    // column item, so this is the one way ColType reaches it. With the two lines swapped, the name
    // read below would not belong to the requested kind.
    Col.SetColType(ColType);
    // ColumnHintText is not told which list the column is shown in, so dtFiles is passed whatever
    // the grid. The composed wording therefore depends on the column kind alone. A kind that needs
    // different or more exact wording should get a row in FixedHints, which is consulted first and
    // bypasses this step.
    SetDefaultColumnValues(dtFiles, Col, false, false);
    // Without a title the pattern below would read "The  of this item.", with a gap where the name
    // belongs, so such a kind gets no hint at all, just like those in NoHint.
    if (Col.Name().isEmpty())
        return QString();
    // The whole title is put in lower case so that it sits inside a sentence: a column titled
    // "Work Type" would give "The work type of this item." Capitals are lost everywhere in the
    // title, including in abbreviations and names, so a title that has to keep them is better
    // served by its own row in FixedHints.
    return QStringLiteral("The %1 of this item.").arg(Col.Name().toLower());
}

} // namespace kr

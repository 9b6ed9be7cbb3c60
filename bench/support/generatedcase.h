// The generated case files that the command kr_write_casefile writes and
// the tests of the documents read: the large bill of bigbill.h with what
// each option adds.
//
// Notices: what the court notice forms print: receiving and paying parties
// (their names holding RTF's own characters), a case number, assessment
// instruments, the notice's service date, hearing estimate and fees, and
// the solicitor firm's address and account number.
// LegalAid: every grade is legal aid, so that the case's claim takes all
// its work; with Care as well every part's aspect is Care (2011), so that a
// CLAIM 1A form has a care case to claim. CCMS (legal aid implied) makes the
// claim a CCMS claim and the parts' aspects Non Family and Other Private Law
// in turn, so that the claim has two parts of its own.
// CounselAndExpert: the first part also holds a counsel's fee (its counsel
// named, no payee), an expert's fee and an excluded court fee, each with VAT
// where one is paid, for the disbursement report to list. CounselSuccessFee
// (with CounselAndExpert): that counsel takes a success fee of 50 %, its VAT
// rate "As Part", on a part no limit reaches.
// Assessed: the first part also holds a hearing assessed summarily (its
// profit and counsel's fee assessed), for the statements of costs. COP: the
// bill is a Court of Protection bill: a deputyship of two fee earners, the
// protected party and two other parties, the court's case number and the
// costs office's reference, the preset certificate group "Court of
// Protection", a lump sum, and a first part limited to a maximum.
// EBill: what the electronic bill's pages print beyond plain work: a budget
// set on every standard phase and the work coded with those phases (the
// first half of the parts incurred before the budget, the rest after it,
// and one phase over its budget), a lump-sum attendance, a counsel's fee
// paid without VAT (a line at a VAT rate of its own), counsel with a
// success fee, a part with the solicitors' success fee and an
// indemnity-principle limit whose two hearings had their costs summarily
// assessed, a narrative with RTF's own characters, and the e-bill's preset
// certificate group "Inter Partes", whose second pass joins by "or".
// CounselPence (with EBill): that counsel's fees carry pence (the advice
// 750.10, the assessed hearing's counsel 300.10), so that a success fee
// worked on each of them apart rounds away from one worked on both.
// SuccessFeeAtEnd (with EBill): the solicitors' success fee is placed at
// the end of the bill, after the last part, not in the part it is worked
// on. SuccessFeeCapped (with EBill): that fee is capped at 25% of damages
// of 400, less than its percentage gives. SuccessFeeAtPart (with EBill):
// that fee is placed at the end of each part it is worked on.
// SuccessFeeOnTwoParts (with EBill): the third part, which no limit
// reaches, is claimed with that fee as well as the second. SuccessFeeEachPart
// (with EBill): both, the fee claimed at each of the two parts (with
// SuccessFeeCapped a capped fee claimed at each part). Where SuccessFeeAtEnd
// is given as well, the fee stays at the end of the bill. Each of these
// options (CounselPence to SuccessFeeEachPart) read from the command's
// arguments brings EBill with it.
// NoLimit: no part is limited by the indemnity principle (nor to a
// maximum).
// CounselSuccessFeeAtEnd: every counsel with a success fee has it claimed
// at the end of the bill.
// VatChange: a bill across a change of rate: the first two parts at 17.5 %,
// the rest at 20 %, and the VAT recorded on each disbursement and on each
// summarily assessed cost (where some is recorded) the amount at its part's
// rate, to the penny.
// VatRates: the parts at 20 %, 0 %, 17.5 % and 20 % in turn, the VAT
// recorded on the disbursements and summarily assessed costs at their
// part's rate (as VatChange).
// SuccessFeeVatRate: every part at 20 % and every success fee at a VAT rate
// of its own, 17.5 %: the solicitors' fee's "Vat Rate" and each counsel's
// "SF Vat" (with VatChange, the parts' rates are those of VatChange).
// NoBillVat: the bill's VAT is switched off (its parts' settings and the
// success fees' own rates kept).
// Budget: the budget case: its items are coded with budget phases and its
// parts are of every budget work type; every phase documents its items,
// profit costs grouped by task and activity and disbursements by task, and
// the first items of each part hold RTF's own characters. PrecedentH (a
// budget case only): the budget holds what every row of the Precedent H
// workbook prints: three added phases with work, two phases a page,
// assumptions on some phases, two counsel with time in incurred and
// anticipated parts, two experts' fees in Expert Reports, a court fee, and
// a grade with both time and a lump sum anticipated in the trial phase.
// Variation (a budget case only): what the budget variation prints: a
// budget on every standard phase; in the variation work a pre-action
// attendance (none, and the generated pre-action variation work moved to
// the issue phase, with VariationWithoutPreAction), counsel in the trial
// phase, a court fee, a saving in the witness statements phase (a negative
// variation), three expert types in Expert Reports (report, conference
// and joint statement, one typed "}{") beside an anticipated report and an
// expert's disbursement of 1,250, explanations (one holding RTF's own
// characters), an offer, the significant development and the response,
// and parties whose names hold a backslash.
// PrecedentZ (a budget case only): the budget holds what every row of the
// simplified budget prints: the values of the claim, counterclaim and
// additional claim, hourly-rate assumptions, notes and assumptions on the
// issue phase, an additional phase with work, a note and assumptions, two
// interim applications (assumptions "A" and "B") and a contingency with
// work, a counsel with time in the trial phase, court fees and another
// disbursement; names, notes and assumptions hold RTF's own characters.
// Discussion (with PrecedentH): the budget's discussion report appended to
// it, a CCMC date, offers and discussions of some phases, and the second
// added phase an interim application.
// Opponents (a budget case only): the own budget and two opponents' budgets
// marked for the discussion reports (receiving and paying parties added,
// the receiving one the client, when there are none): "{-}", a name without
// initials, with preliminary points holding braces; "Smith {A} \ B" with an
// interim application and a contingent phase of its own; offers split and
// as totals, and discussions (one holding "\par") on some phases.
// SimplifiedVariation (a budget case only): what the simplified budget's
// variation prints: the variation without pre-action work, then two added
// phases with a contingent phase between them, two interim applications
// with explanations (RTF's own characters in one) and counsel's fee in
// Expert Reports.
// CounselCopies: a counsel at 400.00 an hour whose five attendances in the
// anticipated stage's case management phase (7, 13, 19, 25 and 31 minutes;
// in the first part's first step in a case without a budget) are five
// copies of one counsel line in the budget's addendum, each a third of a
// penny over its pence.
// LongNarrative: the narrative ends in a line of 33,000 characters, more
// than one spreadsheet cell takes.
// CasePlan (legal aid implied): the parts are in turn work before the case
// plan, work done since and future stages; counsel's fee and an expert's on
// the first part, a costs draftsman's fee of 10% on the last, and a
// previous solicitor recorded on the plan. CasePlanEvents (legal aid and
// care implied): the same parts as an events plan's: in turn work before
// the plan, a previous solicitor's costs (with VAT), escaped costs and
// future work, the plan's solicitor and junior-counsel rate sets "CCFS",
// "SCU" and "VHCC", every step a hearing with the solicitor's and junior
// counsel's events at a set in turn, and the first step's advocacy scheme
// claim with two bolt-ons and travel.
//
// CasePlanTravel (with CasePlanEvents): junior counsel travels to two
// hearings of the plan's own work: on the first with the junior's event
// (£64.00, VAT £12.80) and on the second with no event type for the junior
// (£48.00, VAT £9.60), which the plan neither lists nor counts.
//
// LAAAccounts: the solicitor firm's legal-aid account number "2N345P" (one
// character a box) and two clients, each with a legal-aid certificate, the
// second one's number holding RTF's own characters: what the billing forms
// print as the account number and the other certificates.
//
// CasePlanHearings (a staged case plan implied): part n holds n hearings
// ("Part n hearing k"), and no part's hearings are listed on the plan
// until the export wizard's part grid says so.
//
// The data classes must be registered first (the case details make their
// export documents by class name).
#pragma once

#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class TFile;

namespace kr::bench {

struct TGeneratedCaseOptions
{
    bool Notices = false;
    bool LegalAid = false;
    bool Care = false;
    bool CCMS = false;
    bool CounselAndExpert = false;
    bool CounselSuccessFee = false;
    bool Assessed = false;
    bool COP = false;
    bool EBill = false;
    bool Budget = false;
    bool PrecedentH = false;
    bool Variation = false;
    bool VariationWithoutPreAction = false;
    bool PrecedentZ = false;
    bool Discussion = false;
    bool Opponents = false;
    bool SimplifiedVariation = false;
    bool LongNarrative = false;
    bool CasePlan = false;
    bool CasePlanEvents = false;
    bool CasePlanHearings = false;
    bool LAAAccounts = false;
    bool CasePlanTravel = false;
    bool CounselPence = false;
    bool SuccessFeeAtEnd = false;
    bool SuccessFeeCapped = false;
    bool SuccessFeeAtPart = false;
    bool SuccessFeeOnTwoParts = false;
    bool SuccessFeeEachPart = false;
    bool NoLimit = false;
    bool CounselSuccessFeeAtEnd = false;
    bool VatChange = false;
    bool VatRates = false;
    bool SuccessFeeVatRate = false;
    bool NoBillVat = false;
    bool CounselCopies = false;
    // A costs draftsman's fee of 5 % of every part, on the last part.
    bool DraftsmanFee = false;
    // The second and third parts exported to the electronic bill as its
    // second part.
    bool EBillPartsTwoAndThreeAsOne = false;
};

// A new case file of Items work items with what Options add.
std::unique_ptr<TFile> MakeGeneratedCase(int64_t Items, const TGeneratedCaseOptions& Options);

// Takes the command's options ("--notices", "--legalaid", "--care",
// "--ccms", "--counsel", "--counsel-sf", "--sas", "--cop", "--ebill", "--precedenth",
// "--variation", "--variation-without-preaction", "--simplified-variation", "--precedentz", "--discussion",
// "--opponents", "--long-narrative", "--caseplan", "--caseplan-events", "--caseplan-hearings",
// "--laa-accounts", "--caseplan-travel", "--counsel-pence", "--sf-end-of-bill",
// "--sf-damages-cap", "--sf-end-of-part", "--sf-two-parts", "--sf-each-part", "--no-limit",
// "--counsel-sf-end-of-bill", "--vat-change", "--vat-rates", "--sf-vat-rate", "--no-bill-vat", "--counsel-copies", "--cd-fee", "--ebill-parts-2-3-as-one") out of Args into Options (Budget is left alone).
// The options that shape the electronic bill's details turn EBill on.
// False when Args still holds another option.
bool ReadGeneratedCaseOptions(QStringList& Args, TGeneratedCaseOptions& Options);

} // namespace kr::bench

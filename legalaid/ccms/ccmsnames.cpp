// The permitted names of the CCMS claim file and the look-ups over them.
#include "legalaid/ccms/ccmsnames.h"

#include "legalaid/ccmsschedules.h"

#include <QtCore/QChar>

#include <algorithm>
#include <array>
#include <iterator>

namespace kr::ccms {

namespace {

// Every name below is the legal-aid authority's own wording, reproduced
// character for character: capitals, spaces, hyphens, ampersands and
// brackets as the authority writes them. Do not tidy them. The odd
// entries are theirs too and CCMS expects them as they stand: the two
// spellings of "Advocacy - In court behind counsel" (small c for prescribed
// and care rates, capital C for the others), "Other O", and "Item - Routine
// Incoming letter" beside "Item - Routine Outgoing letter".

// ---- Activities of the fixed fees ---------------------------------------------

constexpr std::u16string_view PrivateLawChildrenFixedFeeNames[] = {
    u"Enforcement Fixed Fee",
    u"Level 3 & Enforcement Fixed Fee",
    u"Level 3 & Level 4 & Enforcement Fixed Fee",
    u"Level 3 & Level 4 Fixed Fee",
    u"Level 3 Fixed Fee",
    u"Level 4 & Enforcement Fixed Fee",
    u"Level 4 Fixed Fee",
};
// Differs from the private-law children table by one entry, "Level 3 & Settlement Fixed Fee",
// which makes eight names against seven. The shared names are added to the index once per table,
// so "Level 3 Fixed Fee" ends up with the bits of children and finance, 1 | 2 = 3, and a caller
// has to mask the result with the list that fits the line.
constexpr std::u16string_view FinanceFixedFeeNames[] = {
    u"Enforcement Fixed Fee",
    u"Level 3 & Enforcement Fixed Fee",
    u"Level 3 & Level 4 & Enforcement Fixed Fee",
    u"Level 3 & Level 4 Fixed Fee",
    u"Level 3 & Settlement Fixed Fee",
    u"Level 3 Fixed Fee",
    u"Level 4 & Enforcement Fixed Fee",
    u"Level 4 Fixed Fee",
};
// "Level 4 Fixed Fee" stands in this table and in the two above, so its index entry is 1 | 2 | 4 =
// 7, while "2 x Level 4 Fixed Fee" has the bit 4 alone.
constexpr std::u16string_view DomesticAbuseFixedFeeNames[] = {
    u"2 x Level 4 Fixed Fee",
    u"Level 4 Fixed Fee",
};
constexpr std::u16string_view CPGFSFixedFeeNames[] = {
    u"Solicitors Fixed Fee",
};

// ---- Activities of the hourly rates ------------------------------------------

// Three of them hold for some of the hourly-rate schemes only: see
// HourlyConditions.
constexpr std::u16string_view HourlyRateActivityNames[] = {
    u"Attendance upon client",
    u"Attendance upon solicitor",
    u"Attendance upon/with Counsel at Conference",
    u"Attendance upon other side",
    u"Attendance upon witness",
    u"Attendance upon site",
    u"Attendance upon court",
    u"Attendance upon other",
    u"Preparation - drafting attendance note",
    u"Preparation - drafting statement",
    u"Preparation - drafting affidavit",
    u"Preparation - drafting instructions to Counsel",
    u"Preparation - drafting application",
    u"Preparation - drafting pleadings",
    u"Preparation - drafting agreement/settlement",
    u"Preparation - drafting consent order/undertakings/costs order",
    u"Preparation - drafting notice(s)",
    u"Preparation - Periodic file review",
    u"Preparation - drafting bill/claim form",
    u"Preparation - research",
    u"Preparation - other",
    u"Report - Research",
    u"Report - Periodic file review",
    u"Report - other",
    u"Report - Medical report",
    u"Report - other expert's report",
    u"Report - Welfare report",
    u"Report - Counsel's opinion",
    u"Report - other report",
    u"Travel to court",
    u"Travel to attend client",
    u"Travel to attend witness",
    u"Travel to attend Counsel",
    u"Travel to attend site",
    u"Travel to attend other side",
    u"Travel - other",
    u"Waiting at court",
    u"Waiting - other",
    u"Routine Telephone Call",
    u"Routine Letter In",
    u"Routine Letter Out",
    u"Advocacy - Directions Hearing",
    u"Advocacy - Interlocutory Hearing",
    u"Advocacy - Final Hearing",
    u"Advocacy - Other Hearing",
    u"Advocacy - In court behind counsel",
    u"Advocacy - In court behind Counsel",
};

// ---- Family advocacy scheme ---------------------------------------------------

constexpr std::u16string_view FASHearingNameList[] = {
    u"Advocates Meeting",
    u"FDR Hearing Unit 0.00 - 1.00 Hours",
    u"FDR Hearing Unit 1.01 - 2.30 Hours",
    u"FDR Hearing Unit 2.31 - 5.00 Hours",
    u"FDR Hearing Unit 5.01 - 7.30 Hours",
    u"FDR Hearing Unit 7.31 - 10.00 Hours",
    u"FDR Hearing Unit 10.01 - 12.30 Hours",
    u"FDR Hearing Unit 12.31 - 15.00 Hours",
    u"FDR Hearing Unit 7.30 Hours +",
    u"Final Hearing - 1 Day",
    u"Final Hearing - 2 Days",
    u"Final Hearing - 3 Days",
    u"Final Hearing - 4 Days",
    u"Final Hearing - 5 Days",
    u"Final Hearing - 6 Days",
    u"Final Hearing - 7 Days",
    u"Final Hearing - 8 Days",
    u"Final Hearing - 9 Days",
    u"Final Hearing - 10 Days",
    u"Hearing Unit 0.00 - 1.00 Hours",
    u"Hearing Unit 1.01 - 2.30 Hours",
    u"Hearing Unit 2.31 - 5.00 Hours",
    u"Hearing Unit 5.01 - 7.30 Hours",
    u"Hearing Unit 7.31 - 10.00 Hours",
    u"Hearing Unit 10.01 - 12.30 Hours",
    u"Hearing Unit 12.31 - 15.00 Hours",
    u"Hearing Unit 7.30 Hours +",
};
// Kept apart from the hearings because the two tables carry different bits, so that a look-up can
// tell that "Exceptional Travel" is no hearing. "Conference" is also another value than
// "Conference (Events Model)" below, since the exact index compares whole names.
constexpr std::u16string_view FASNonHearingNameList[] = {
    u"Interim Hearing Court Bundle/Advocate Bundle (351 - 700 pages)",
    u"Interim Hearing Court Bundle/Advocate Bundle (701 - 1400 pages)",
    u"Final Hearing Court Bundle/Advocate Bundle (351 - 700 pages)",
    u"Final Hearing Court Bundle/Advocate Bundle (701 - 1400 pages)",
    u"Final Hearing Court Bundle/Advocate Bundle (1400+ pages)",
    u"Exceptional Travel",
    u"Early Resolution Fee",
    u"Conference",
    u"Opinion",
};

// ---- Very high cost cases and disbursement claims -----------------------------

// Written as "Expert - Other" instead; compared ignoring case.
constexpr std::u16string_view ExpertNotApplicableNames[] = {
    u"Back calculations",
    u"Benefit Expert",
    u"Drug Expert",
    u"Facial Mapping",
    u"Fingerprint Expert",
    u"Fire Investigation",
    u"Firearm Expert",
    u"Forensic Scientist",
    u"Medical Report",
    u"Psychotherapist",
    u"Translator",
    u"Overnight Expenses",
    u"Transcripts",
};

// The blocks the two lists are made of.
constexpr std::u16string_view ClaimAdjustmentNames[] = {
    u"NIL BILL",
    u"Appeal % Uplift Assessment",
    u"Deferred Costs",
};
// These stand in the very-high-cost list only; the disbursement list is joined without them. The
// suffix is part of the name: "Advocates Meeting (Events Model)" has the very-high-cost bit, while
// plain "Advocates Meeting" has the bit of the FAS hearings.
constexpr std::u16string_view EventsModelNames[] = {
    u"Interim/Directions/Review Hearing (Events Model)",
    u"Issues Resolution Hearing (Events Model)",
    u"Case Management Conference (Events Model)",
    u"Advocates Meeting (Events Model)",
    u"Finding-of-Fact Hearing (Events Model)",
    u"Pre-Hearing Review (Events Model)",
    u"Final Hearing (Events Model)",
    u"Under-Run Payment (Events Model)",
    u"Overrun Payment (Events Model)",
    u"Conference (Events Model)",
};
// The very-high-cost work activities, in two halves: the very-high-cost list
// puts "Other" between them.
constexpr std::u16string_view WorkActivityNamesToReports[] = {
    u"Attendance upon client",
    u"Attendance upon solicitor",
    u"Attendance upon Counsel",
    u"Attendance upon other side",
    u"Attendance upon witness",
    u"Attendance upon site",
    u"Attendance upon court",
    u"Attendance upon court with counsel",
    u"Attendance upon other",
    u"Preparation - drafting attendance note",
    u"Preparation - drafting statement",
    u"Preparation - drafting affidavit",
    u"Preparation - drafting instructions to Counsel",
    u"Preparation - drafting application",
    u"Preparation - drafting pleadings",
    u"Preparation - drafting agreement/settlement",
    u"Preparation - drafting consent order/undertakings/costs order",
    u"Preparation - drafting notice(s)",
    u"Preparation - Periodic file review",
    u"Preparation - drafting bill/claim form",
    u"Preparation - research",
    u"Preparation - other",
    u"Preparation - case plan",
    u"Report - Research",
    u"Report - Periodic file review",
    u"Report - other",
    u"Report - Medical report",
    u"Report - other expert's report",
    u"Report - Welfare report",
    u"Report - Counsel's opinion",
    u"Report - other report",
};
// The three "Item - Routine" names here are repeated in RoutineItemNamesVHCC, and the spellings
// have to agree: the exact index then gives such a name the bits 12 and 14. A difference of one
// letter would split it into two entries with one bit each.
constexpr std::u16string_view WorkActivityNamesFromTravel[] = {
    u"Travel to court",
    u"Travel to attend client",
    u"Travel to attend witness",
    u"Travel to attend Counsel",
    u"Travel to attend site",
    u"Travel to attend other side",
    u"Travel - other",
    u"Waiting at court",
    u"Waiting - other",
    u"Item - Routine Telephone Call",
    u"Item - Routine Incoming letter",
    u"Item - Routine Outgoing letter",
    u"Advocacy - Directions Hearing",
    u"Advocacy - Interlocutory Hearing",
    u"Advocacy - Final Hearing",
    u"Advocacy - Other Hearing",
};
// Shared by both joined lists, so a name added here lengthens both, and both size checks below
// have to follow: 154 becomes 155 and 96 becomes 97.
constexpr std::u16string_view DisbursementTypeNames[] = {
    u"Client Accommodation Expenses",
    u"Client Travel Expenses",
    u"Courier",
    u"Court Fee",
    u"Land Registry Fees",
    u"Medical Records",
    u"Photocopying",
    u"PNC Check fees",
    u"Police Records",
    u"Solicitor Accommodation Expenses",
    u"Solicitor Travel Expenses",
    u"Solicitor Travel Mileage",
};
// A block of its own because its place differs: before the expert types in the very-high-cost
// list, after them in the disbursement list.
constexpr std::u16string_view SummaryNames[] = {
    u"Court Assess Cost IP",
    u"Court Assess Cost LA",
    u"Profit Costs (Summary)",
    u"Advocacy Costs (Summary)",
    u"Disbursements (Summary)",
};
// With 75 names the largest block. It contains "Expert - Other", the name written in place of
// those in ExpertNotApplicableNames, so the replacement is itself a permitted value in both joined
// lists.
constexpr std::u16string_view ExpertTypeNames[] = {
    u"A & E Consultant",
    u"Accident Reconstruction",
    u"Accountant General Staff",
    u"Accountant",
    u"Accountant Manager",
    u"Accountant Partner",
    u"Anaesthetist",
    u"Architect",
    u"Cardiologist",
    u"Cell telephone site analysis",
    u"Child psychiatrist",
    u"Child psychologist",
    u"Computer expert",
    u"Consultant engineer",
    u"Dentist",
    u"Dermatologist",
    u"Disability Consultant",
    u"DNA - test of sample",
    u"DNA - preparation of report",
    u"Doctor (GP)",
    u"Employment consultant",
    u"Enquiry Agent",
    u"ENT surgeon",
    u"General surgeon",
    u"Geneticist",
    u"GP (records report)",
    u"Gynaecologist",
    u"Haematologist",
    u"Handwriting Expert",
    u"Independent Social Worker",
    u"Interpreter",
    u"Lip reader / Signer",
    u"Mediator",
    u"Medical consultant",
    u"Medical microbiologist",
    u"Meteorologist",
    u"Midwife",
    u"Neonatologist",
    u"Neonatologist (non-clin neg cerebral palsy)",
    u"Neonatologist (clin neg cerebral palsy)",
    u"Neurologist",
    u"Neurologist (non-clin neg cerebral palsy)",
    u"Neurologist (clin neg cerebral palsy)",
    u"Neuropsychiatrist",
    u"Neuroradiologist",
    u"Neuroradiologist (non-clin neg cerebral palsy)",
    u"Neuroradiologist (clin neg cerebral palsy)",
    u"Neurosurgeon",
    u"Nursing expert",
    u"Obstetrician",
    u"Occupational therapist",
    u"Oncologist",
    u"Orthopaedic surgeon",
    u"Paediatrician",
    u"Pathologist",
    u"Pharmacologist",
    u"Photographer",
    u"Physiotherapist",
    u"Plastic surgeon",
    u"Process server",
    u"Psychiatrist",
    u"Psychologist",
    u"Radiologist",
    u"Rheumatologist",
    u"Risk assessment expert",
    u"Speech therapist",
    u"Surveyor",
    u"Surveyor (Non-Housing Disrepair)",
    u"Surveyor (Housing Disrepair)",
    u"Telecoms expert",
    u"Toxicologist",
    u"Urologist",
    u"Vet",
    u"Voice Recognition Expert",
    u"Expert - Other",
};
// An array of one name, because NamesJoined takes arrays only. "Other" goes into both joined lists
// and so has the bits 12 and 13.
constexpr std::u16string_view OtherName[] = {u"Other"};
// Goes into the very-high-cost list alone, so "Other O" on a disbursement claim is not a permitted
// name.
constexpr std::u16string_view OtherOName[] = {u"Other O"};

// The blocks one after the other, at compile time.
template <size_t... N>
constexpr auto NamesJoined(const std::u16string_view (&... Blocks)[N])
{
    // The fold adds up the block lengths, so the result has exactly the room the copies need. Only
    // the views are copied; the characters stay in the literals, which live as long as the
    // program.
    std::array<std::u16string_view, (N + ...)> All{};
    // The comma fold below copies the blocks from left to right and hands the end of each copy on
    // as the start of the next, so the order of the arguments is the order of the list. For the
    // disbursement list the starts are 0, 3, 15, 16 and 91, and the last copy ends at 96.
    auto At = All.begin();
    ((At = std::copy(std::begin(Blocks), std::end(Blocks), At)), ...);
    return All;
}

// 3 + 10 + 31 + 1 + 16 + 12 + 1 + 5 + 75 = 154 names. The order matters to those who read the list
// through VeryHighCostNames; the hash look-up does not depend on it.
constexpr auto VeryHighCostNameList =
    NamesJoined(ClaimAdjustmentNames, EventsModelNames, WorkActivityNamesToReports, OtherName,
           WorkActivityNamesFromTravel, DisbursementTypeNames, OtherOName, SummaryNames, ExpertTypeNames);
// 3 + 12 + 1 + 75 + 5 = 96 names. Neither the work activities nor the events are joined in, so
// "Travel to court" has no disbursement bit.
constexpr auto DisbursementClaimNameList =
    NamesJoined(ClaimAdjustmentNames, DisbursementTypeNames, OtherName, ExpertTypeNames, SummaryNames);

// A name lost or doubled in a block stops the build here. The check counts only: a misspelt name
// passes it.
static_assert(VeryHighCostNameList.size() == 154);
static_assert(DisbursementClaimNameList.size() == 96);

// ---- The checker's short lists ----------------------------------------------------

constexpr std::u16string_view LowerCourtNames[] = {
    u"County court",
    u"Magistrates court",
    u"High court",
    u"High court judge",
    u"Circuit judge/District judge/Costs judge",
    u"Other judge",
};
// Holds all six lower courts and six more, so "County court" gets both bits, 1 << 16 and 1 << 17,
// and "Crown court" the second only.
constexpr std::u16string_view FullCourtNames[] = {
    u"County court",
    u"Court of appeal",
    u"Court of protection",
    u"Crown court",
    u"Employment appeal tribunals",
    u"Magistrates court",
    u"High court",
    u"Supreme court",
    u"Upper tribunals",
    u"High court judge",
    u"Circuit judge/District judge/Costs judge",
    u"Other judge",
};
constexpr std::u16string_view RoutineItemNamesVHCC[] = {
    u"Item - Routine Telephone Call",
    u"Item - Routine Incoming letter",
    u"Item - Routine Outgoing letter",
};
// The wording of the hourly-rate activities, to be kept equal to HourlyRateActivityNames. "Routine
// Letter In" thus collects 0x30 for the two schemes that permit it and 0x8000 for being a routine
// item, 0x8030 together.
constexpr std::u16string_view RoutineItemNames[] = {
    u"Routine Telephone Call",
    u"Routine Letter In",
    u"Routine Letter Out",
};
constexpr std::u16string_view ClaimTypeNames[] = {
    u"Solicitor Final",
    u"Solicitor Interim",
    u"Solicitor Adjustment",
    u"Solicitor Appeal",
};
constexpr std::u16string_view ClientResponseNames[] = {
    u"Approved Bill in Full",
    u"Approved Part of Bill",
    u"Objected to Whole Bill",
    u"The client has not responded",
};
// One area of work may be named differently from table to table: "Finance" here and in the
// disbursement categories, "Private Law Finance" in the FAS ones. "Finance" therefore has the bits
// 20 and 22 but not 21, and a category has to be checked against the table of its own scheme.
constexpr std::u16string_view CategoryNamesPFLRS[] = {
    u"Private Law Children",
    u"Domestic Abuse",
    u"Finance",
};
constexpr std::u16string_view CategoryNamesFAS[] = {
    u"Private Law Children",
    u"Private Law Finance",
    u"Domestic Abuse",
    u"Other Public Law Children",
    u"Public Law Children",
};
constexpr std::u16string_view CategoryNamesDISB[] = {
    u"Private Law Children",
    u"Finance",
    u"Domestic Abuse",
    u"Care Remuneration Hourly Rates",
    u"Non Family Hourly Rates",
    u"Prescribed Hourly Rates",
    u"Public Law Children",
};
constexpr std::u16string_view ClientPartyTypeNames[] = {u"Child", u"Parent", u"NamesJoined Party"};
constexpr std::u16string_view CPGFSRegionNames[] = {u"South", u"Wales", u"Midlands", u"North"};
// The numbers of clients are text, and the same text lies in several of these four tables: "1" is
// in each and gets the bits 25 to 28, "2+" has the bits 25 and 27, and "2" has 26 alone.
constexpr std::u16string_view ClientsAtStartNamesCPGFS[] = {u"1", u"2+"};
constexpr std::u16string_view ClientsAtStartNames[] = {u"1", u"2"};
constexpr std::u16string_view ClientsAfterChangeNamesCPGFS[] = {u"0", u"1", u"2+"};
constexpr std::u16string_view ClientsAfterChangeNames[] = {u"0", u"1"};
constexpr std::u16string_view ProviderLocationNames[] = {u"London", u"Non-London"};
// Compared as text: "20" is found, "20.0" is not. "0" is also a number of clients after a change,
// so a result for it carries the bits 27 and 28 besides 30 and has to be masked with nlVatRates.
constexpr std::u16string_view VatRateNames[] = {u"0", u"15", u"17.5", u"20"};

// ---- The index ---------------------------------------------------------------------

constexpr uint64_t NamesAllHourly = nlHourlyPRES | nlHourlyCARE | nlHourlyNFAM | nlHourlyFTT | nlHourlyIMM | nlHourlyMH;

// The hourly-rate activities that hold for some of the schemes only; every
// other one holds for all six.
struct THourlyCondition
{
    // Has to match an entry of HourlyRateActivityNames letter for letter; a name that matches none
    // has no effect, and the activity keeps all six schemes.
    std::u16string_view Name;
    // Taken instead of the six bits, not in addition to them.
    uint64_t Lists;
};
// The two spellings of the last pair divide the six schemes between them: 0x30 and 0x3C0, together
// 0x3F0, with no scheme in both. A scheme added to NamesAllHourly needs its bit in one of these
// two lines, or neither spelling will hold for it.
constexpr THourlyCondition HourlyConditions[] = {
    {u"Routine Letter In", nlHourlyPRES | nlHourlyCARE},
    {u"Advocacy - In court behind counsel", nlHourlyPRES | nlHourlyCARE},
    {u"Advocacy - In court behind Counsel", nlHourlyNFAM | nlHourlyFTT | nlHourlyIMM | nlHourlyMH},
};

// Builds the case-sensitive index on the first call and hands out the same one afterwards; a
// thread that arrives during the building waits for it. The reference stays good until the program
// ends.
const TNameIndex& NamesExactIndex()
{
    // The tables are compile-time constants, so even a first call from another static's
    // constructor finds them filled.
    static const TNameIndex Index = [] {
        // The case has to count here: folded, the two spellings of "In court behind counsel" would
        // fall into one entry with all six schemes, and the distinction between them would be
        // lost.
        TNameIndex I(false);
        I.Add(PrivateLawChildrenFixedFeeNames, nlChildrenFixedFees);
        I.Add(FinanceFixedFeeNames, nlFinanceFixedFees);
        I.Add(DomesticAbuseFixedFeeNames, nlDomesticAbuseFixedFees);
        I.Add(CPGFSFixedFeeNames, nlCPGFSFixedFee);
        for (std::u16string_view Name : HourlyRateActivityNames) {
            // Start from all six schemes and let a matching condition take their place. 44 of the
            // 47 activities match none and go in with 0x3F0.
            uint64_t Lists = NamesAllHourly;
            for (const THourlyCondition& C : HourlyConditions)
                if (C.Name == Name)
                    Lists = C.Lists;
            I.Add(Name, Lists);
        }
        I.Add(FASHearingNameList, nlFASHearings);
        I.Add(FASNonHearingNameList, nlFASNonHearings);
        I.Add(VeryHighCostNameList, nlVeryHighCost);
        I.Add(DisbursementClaimNameList, nlDisbursementClaim);
        I.Add(RoutineItemNamesVHCC, nlRoutineItemsVHCC);
        I.Add(RoutineItemNames, nlRoutineItems);
        I.Add(LowerCourtNames, nlLowerCourts);
        I.Add(FullCourtNames, nlFullCourts);
        I.Add(ClaimTypeNames, nlClaimTypes);
        I.Add(ClientResponseNames, nlClientResponses);
        I.Add(CategoryNamesPFLRS, nlCategoriesPFLRS);
        I.Add(CategoryNamesFAS, nlCategoriesFAS);
        I.Add(CategoryNamesDISB, nlCategoriesDISB);
        I.Add(ClientPartyTypeNames, nlClientPartyTypes);
        I.Add(CPGFSRegionNames, nlCPGFSRegions);
        I.Add(ClientsAtStartNamesCPGFS, nlClientsAtStartCPGFS);
        I.Add(ClientsAtStartNames, nlClientsAtStart);
        I.Add(ClientsAfterChangeNamesCPGFS, nlClientsAfterChangeCPGFS);
        I.Add(ClientsAfterChangeNames, nlClientsAfterChange);
        I.Add(ProviderLocationNames, nlProviderLocations);
        I.Add(VatRateNames, nlVatRates);
        return I;
    }();
    return Index;
}

// A second index, because the rule on case belongs to a whole index and not to a single name.
const TNameIndex& NamesExpertIndex()
{
    static const TNameIndex Index = [] {
        TNameIndex I(true);
        // Any bit but 0 would do, since this index holds one set and its caller tests for nonzero
        // only. The 1 has nothing to do with nlChildrenFixedFees, which has the same value.
        I.Add(ExpertNotApplicableNames, 1);
        return I;
    }();
    return Index;
}

// What a case-blind comparison makes of one character.
char16_t NamesFolded(char16_t C)
{
    // ASCII takes the short way: 'A' is 0x41, plus 0x20 gives 'a', 0x61; digits, spaces and
    // brackets come back as they are. One unit goes in and one comes out, so a folded name keeps
    // its length, and TNameIndex::Find counts on that for its length test and its buffer.
    if (C < 0x80)
        return C >= u'A' && C <= u'Z' ? char16_t(C + (u'a' - u'A')) : C;
    // The halves of a surrogate pair arrive here one by one, so a letter outside the 16-bit range
    // is compared with its case.
    return QChar(C).toCaseFolded().unicode();
}

// Longer names are never folded on the stack.
constexpr qsizetype NamesFoldLimit = 128;

} // namespace

// These accessors hand out views of the constant tables: nothing is copied, the caller owns
// nothing, and the view stays valid for the whole run.
TNames PrivateLawChildrenFixedFees() { return PrivateLawChildrenFixedFeeNames; }
TNames FinanceFixedFees() { return FinanceFixedFeeNames; }
TNames DomesticAbuseFixedFees() { return DomesticAbuseFixedFeeNames; }
TNames CPGFSFixedFees() { return CPGFSFixedFeeNames; }
TNames HourlyRateActivities() { return HourlyRateActivityNames; }
TNames FASHearingNames() { return FASHearingNameList; }
TNames FASNonHearingNames() { return FASNonHearingNameList; }
TNames ExpertsNotApplicable() { return ExpertNotApplicableNames; }
TNames VeryHighCostNames() { return VeryHighCostNameList; }
TNames DisbursementClaimNames() { return DisbursementClaimNameList; }
TNames LowerCourts() { return LowerCourtNames; }
TNames FullCourts() { return FullCourtNames; }
// With both branches turned into TNames the conditional has one type whatever the lengths of the
// two tables; bare arrays of unequal length would not compile.
TNames RoutineItemActivities(bool VHCC) { return VHCC ? TNames(RoutineItemNamesVHCC) : TNames(RoutineItemNames); }

// The result is a set to be masked, not a yes or no. "Attendance upon client" gives 0x3F0 for the
// hourly schemes and 0x1000 for the very-high-cost list, 0x13F0 together. Nothing is trimmed, so a
// trailing space gives 0.
uint64_t ListsHolding(QStringView Name) { return NamesExactIndex().Find(Name); }

bool IsExpertNotApplicable(QStringView Name) { return NamesExpertIndex().Find(Name) != 0; }

// Masks the result of ListsHolding. "Advocacy - In court behind counsel" has 0x30: with 0x10 for
// PRES 0x10 is left and the name is permitted, with 0x40 for NFAM nothing is left.
uint64_t HourlyRateList(TCCMSFeeScheme Scheme)
{
    switch (Scheme) {
    case cfsPRES:
        return nlHourlyPRES;
    case cfsCARE:
        return nlHourlyCARE;
    case cfsNFAM:
        return nlHourlyNFAM;
    case cfsFTT:
        return nlHourlyFTT;
    case cfsIMM:
        return nlHourlyIMM;
    case cfsMH:
        return nlHourlyMH;
    // As a mask 0 takes away every bit, so no name passes as an hourly activity of such a scheme.
    default:
        return 0;
    }
}

// Rests on each hourly-rate scheme having a nonzero bit in HourlyRateList, so the two cannot
// disagree.
bool IsHourlyRateScheme(TCCMSFeeScheme Scheme) { return HourlyRateList(Scheme) != 0; }

// ---- TNameIndex --------------------------------------------------------------------

void TNameIndex::Add(std::u16string_view Name, uint64_t Bits)
{
    // Counted in UTF-16 units of the name as given, which folding does not change. Find uses it to
    // turn away longer texts.
    FLongest = std::max(FLongest, qsizetype(Name.size()));
    std::u16string_view Key = Name;
    if (FIgnoreCase) {
        // The map keeps views, so the folded copy needs an owner that outlives the call. Appending
        // to a vector could move the strings, and a view of a short one, whose characters lie
        // inside the string object, would then point nowhere.
        std::u16string& F = FFolded.emplace_back(Name);
        std::transform(F.begin(), F.end(), F.begin(), NamesFolded);
        Key = F;
    }
    // A new key starts at 0, so the same line enters a name and widens one already there. In a
    // case-blind index, names that differ in case only share one entry.
    FBits[Key] |= Bits;
}

void TNameIndex::Add(TNames Names, uint64_t Bits)
{
    for (std::u16string_view Name : Names)
        Add(Name, Bits);
}

uint64_t TNameIndex::Find(QStringView Name) const
{
    // Turns a long text away before it is folded or hashed. The longest expert name has 18 units,
    // so for that index a text of 19 ends here.
    if (Name.size() > FLongest)
        return 0;
    const auto* Chars = reinterpret_cast<const char16_t*>(Name.utf16());
    // Built from pointer and length, because a QStringView need not end in a null character.
    std::u16string_view Key(Chars, size_t(Name.size()));
    // Declared outside the branch because Key points into it until the look-up is done.
    char16_t Buffer[NamesFoldLimit];
    if (FIgnoreCase) {
        // Keeps the folding within Buffer. A case-blind index can therefore not serve names of
        // more than 128 units: Add would take one, but it would never be found.
        if (Name.size() > NamesFoldLimit)
            return 0;
        std::transform(Chars, Chars + Name.size(), Buffer, NamesFolded);
        Key = std::u16string_view(Buffer, size_t(Name.size()));
    }
    // A search with find leaves the map as it is. Inserting here would leave a key that views
    // Buffer or the caller's text, both gone after the call.
    const auto Found = FBits.find(Key);
    return Found == FBits.end() ? 0 : Found->second;
}

} // namespace kr::ccms

// The disagreements of the document figures test that stand today: each
// document, case and figure with what the rule gives, what the document
// prints and why it prints it (see documentfigures_test.cpp). Only what the
// program still prints wrong stands here: an entry goes with its mend, and
// the test fails on an entry whose figure the document no longer prints.
#pragma once

#include <vector>

namespace kr::test {

// One disagreement excused: the figure, what the rule gives, what the
// document prints and why.
struct TAwaiting
{
    constexpr TAwaiting(const char* Document, const char* Case, const char* Figure, const char* Expected,
                        const char* Seen, const char* Reason)
        : Document(Document), Case(Case), Figure(Figure), Expected(Expected), Seen(Seen), Reason(Reason)
    {
    }
    const char* Document;
    const char* Case;
    const char* Figure;
    const char* Expected;
    const char* Seen;
    const char* Reason;
};

// The N260 of a bill across a change of VAT rate states profit costs and
// VAT 3p under the parts' own (6158.17 and 1793.12 against 6158.20 and
// 1793.15, which the N260A and N260B state): its sum across the two rates
// loses pence the parts keep.
inline constexpr const char* N260AcrossVatRates =
    "the N260 across two VAT rates states the profit costs and VAT 3p under the parts' own";

// The family plan's summary by grade states each grade's amount as the sum
// of the parts' lines, each part's largest line carrying that part's pence:
// a grade's row that is not the plan's largest is then off its time at its
// rate (and in the legal-aid cases two rows are).
inline constexpr const char* GradeSummaryCarriesPartsPence =
    "the summary by grade adds up the parts' lines, whose largest carry their parts' pence";

inline const std::vector<TAwaiting> Awaiting = {
    {"N260 - Statement of Costs for Summary Assessment", "vatchangeend", "VAT", "1793.15", "1793.12", N260AcrossVatRates},
    {"N260 - Statement of Costs for Summary Assessment", "vatchangeend", "grand total", "12337.87", "12337.81", N260AcrossVatRates},
    {"N260 - Statement of Costs for Summary Assessment", "vatchangeend", "profit costs", "6158.20", "6158.17", N260AcrossVatRates},
    {"N260 - Statement of Costs for Summary Assessment", "vatchangelast", "VAT", "1793.15", "1793.12", N260AcrossVatRates},
    {"N260 - Statement of Costs for Summary Assessment", "vatchangelast", "grand total", "12337.87", "12337.81", N260AcrossVatRates},
    {"N260 - Statement of Costs for Summary Assessment", "vatchangelast", "profit costs", "6158.20", "6158.17", N260AcrossVatRates},
    {"N260 - Statement of Costs for Summary Assessment", "vatchangepart", "VAT", "1793.15", "1793.12", N260AcrossVatRates},
    {"N260 - Statement of Costs for Summary Assessment", "vatchangepart", "grand total", "12337.87", "12337.81", N260AcrossVatRates},
    {"N260 - Statement of Costs for Summary Assessment", "vatchangepart", "profit costs", "6158.20", "6158.17", N260AcrossVatRates},
    {"N260 - Statement of Costs for Summary Assessment", "vatchangetwoparts", "VAT", "1793.15", "1793.12", N260AcrossVatRates},
    {"N260 - Statement of Costs for Summary Assessment", "vatchangetwoparts", "grand total", "12337.87", "12337.81", N260AcrossVatRates},
    {"N260 - Statement of Costs for Summary Assessment", "vatchangetwoparts", "profit costs", "6158.20", "6158.17", N260AcrossVatRates},
    {"Family Case Plan (LAA Format v.3)", "caseplan", "row Grade C 2:56 h at 170.00", "498.67", "498.68", GradeSummaryCarriesPartsPence},
    {"Family Case Plan (LAA Format v.3)", "caseplanhearings", "row Grade C 2:56 h at 170.00", "498.67", "498.68", GradeSummaryCarriesPartsPence},
    {"Family Case Plan (LAA Format v.3)", "ccms", "row Grade A 2:36 h at 250.00", "650.00", "650.01", GradeSummaryCarriesPartsPence},
    {"Family Case Plan (LAA Format v.3)", "ccms", "row Grade C 2:56 h at 170.00", "498.67", "498.68", GradeSummaryCarriesPartsPence},
    {"Family Case Plan (LAA Format v.3)", "la", "row Grade A 2:36 h at 250.00", "650.00", "650.01", GradeSummaryCarriesPartsPence},
    {"Family Case Plan (LAA Format v.3)", "la", "row Grade C 2:56 h at 170.00", "498.67", "498.68", GradeSummaryCarriesPartsPence},
};

} // namespace kr::test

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

// The family plan's summary by grade states each grade's amount as the sum
// of the parts' lines, each part's largest line carrying that part's pence:
// a grade's row that is not the plan's largest is then off its time at its
// rate (and in the legal-aid cases two rows are).
inline constexpr const char* GradeSummaryCarriesPartsPence =
    "the summary by grade adds up the parts' lines, whose largest carry their parts' pence";

inline const std::vector<TAwaiting> Awaiting = {
    {"Family Case Plan (LAA Format v.3)", "caseplan", "row Grade C 2:56 h at 170.00", "498.67", "498.68", GradeSummaryCarriesPartsPence},
    {"Family Case Plan (LAA Format v.3)", "caseplanhearings", "row Grade C 2:56 h at 170.00", "498.67", "498.68", GradeSummaryCarriesPartsPence},
    {"Family Case Plan (LAA Format v.3)", "ccms", "row Grade A 2:36 h at 250.00", "650.00", "650.01", GradeSummaryCarriesPartsPence},
    {"Family Case Plan (LAA Format v.3)", "ccms", "row Grade C 2:56 h at 170.00", "498.67", "498.68", GradeSummaryCarriesPartsPence},
    {"Family Case Plan (LAA Format v.3)", "la", "row Grade A 2:36 h at 250.00", "650.00", "650.01", GradeSummaryCarriesPartsPence},
    {"Family Case Plan (LAA Format v.3)", "la", "row Grade C 2:56 h at 170.00", "498.67", "498.68", GradeSummaryCarriesPartsPence},
};

} // namespace kr::test

// The grades of fee earner as the statements of costs define them: the N260
// prints them in its footnote on grades, the N260A and N260B in their grade
// box. Kept once, with where the words come from.
//
// The four definitions are the form's own words (form N260 as published).
// Of the closing paragraph on Chartered Legal Executives only the first
// sentence is held; the sentence after it (that those who are not Fellows
// may not call themselves so and are in principle not entitled to the same
// hourly rate) is wording to be confirmed against the published form and is
// not printed: the gap is shown by an ellipsis instead, and nothing is made
// up for it.
#pragma once

#include <array>
#include <string>

namespace kr::gradedefinitions {

// Where the words come from.
inline constexpr const char* Source = "Form N260 as published";

// The N260's footnote begins with this line.
inline constexpr const char* N260NoteHeading = "* 4 grades of fee earner are suggested:";
// The N260A and N260B box's heading.
inline constexpr const char* BoxHeading = "Grade Definitions:";

// (A) to (D), in this order; "(C )" has its space before the bracket.
inline constexpr std::array<const char*, 4> Grades = {
    "(A) Solicitors and Chartered Legal Executives with over eight years post qualification experience including "
    "at least eight years litigation experience.",
    "(B) Solicitors and Chartered Legal Executives with over four years post qualification experience including at "
    "least four years litigation experience.",
    "(C ) Other solicitors and Chartered Legal Executives and fee earners of equivalent experience.",
    "(D) Trainee solicitors, paralegals and other fee earners.",
};

// The closing paragraph's first sentence (the term in curly double quotes).
inline constexpr const char* CharteredLegalExecutiveFirst =
    "\u201CChartered Legal Executive\u201D means a Fellow of the Chartered Institute of Legal Executives (CILEx).";
// The rest of the paragraph is wording to be confirmed.
inline constexpr bool CharteredLegalExecutiveRestConfirmed = false;
// What stands for the unconfirmed rest.
inline constexpr const char* UnconfirmedGap = " \u2026";

// The closing paragraph as printed: its first sentence, and the gap while
// the rest is unconfirmed (UTF-8).
inline std::string CharteredLegalExecutiveNote()
{
    std::string Note = CharteredLegalExecutiveFirst;
    if (!CharteredLegalExecutiveRestConfirmed)
        Note += UnconfirmedGap;
    return Note;
}

} // namespace kr::gradedefinitions

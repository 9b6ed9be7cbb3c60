// A large case file for benchmarks, fuzz seeds and tests that need volume:
// a bill of a given number of work items spread over its parts, their
// procedural steps, the party work of each party, and the miscellaneous
// disbursements, with fee earners, categories and parties to refer to.
//
// The content is fixed by the count alone, so two calls with the same count
// give files whose bodies are byte for byte the same.
#pragma once

#include <cstdint>
#include <memory>

class TBill;
class TCurrent;
class TFile;
class TProceduralStep;

namespace kr::bench {

// How the items are spread; the defaults suit any count.
struct BigBillShape
{
    int Parts = 4;
    int StepsPerPart = 20;
    int Parties = 3;
    int FeeEarners = 6;
    // Of every ten items: so many on steps, on party work, and the rest
    // miscellaneous disbursements.
    int StepShare = 5;
    int PartyShare = 3;
    // A budget case: every item coded with one of the standard budget
    // phases in turn, the parts' work types incurred, anticipated, variation
    // and non-budget in turn, and every fiftieth disbursement a court fee.
    bool BudgetPhases = false;
};

// The shape of the generated budget case.
BigBillShape BudgetCaseShape();
// Every phase of the budget case's bill documents its items (profit costs
// grouped by task and activity, disbursements by task), and the first
// items of each part hold RTF's own characters.
void DocumentBudgetCase(TBill& Bill);

// Adds fee earners, categories, parties, parts and steps to Bill, then
// Items work items spread as Shape says. The bill should be new.
void FillBigBill(TBill& Bill, int64_t Items, const BigBillShape& Shape = {});

// A new case file whose one bill is filled as above.
std::unique_ptr<TFile> MakeBigCaseFile(int64_t Items, const BigBillShape& Shape = {});

// Cur's file becomes a new case file of Items work items, all on the one
// procedural step of its one part; the part and the step are made current
// and the step is answered (the case of the grid and history benchmarks).
TProceduralStep* UseOneStepBigFile(TCurrent& Cur, int64_t Items);

} // namespace kr::bench

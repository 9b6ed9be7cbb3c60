// The fixture of the simplified budget variation's tests: the variation's
// bill (see the variation's fixture) with two added phases and a
// contingent phase between them, two interim applications with their
// explanations (RTF's own characters in one) and counsel's fee in Expert
// Reports, and the simplified variation template installed.
#pragma once

#include "budget/cbsimplifiedvariation.h"
#include "budget/export/tests/precedenttfixture.h"
#include "core/bill/budgetphase.h"

namespace {

const QString SimplifiedName = Q("Simplified Costs Budget Variation (Precedent TZ)");

class PrecedentTZ : public PrecedentT
{
protected:
    void SetUp() override
    {
        PrecedentT::SetUp();
        TTemplateFunding IP;
        IP.IP = true;
        ASSERT_NE(Engine.InstallExportTemplate(SimplifiedName, Q("TSimplifiedCostsBudgetVariationTemplate"),
                                               Q("Costs Budgets"), 0, IP, QString(), QString()),
                  nullptr);
    }

    TCostsBudgetPhase* AddPhase(const char* Name, TBudgetPhaseType Kind)
    {
        auto* Phase = static_cast<TCostsBudgetPhase*>(Cur.Bill()->CostsBudgetPhases()->Add(nullptr, -1));
        Phase->SetPhaseName(Q(Name));
        Phase->SetPhaseType(Kind);
        return Phase;
    }

    // The variation's budget, then two additional phases with a contingent
    // one between them, two interim applications with their explanations
    // and counsel's fee in Expert Reports.
    void SimplifiedBudget()
    {
        VariationBudget();
        TPart* Variation = static_cast<TPart*>(Cur.Bill()->Parts()->ItemAt(2));
        const struct
        {
            const char* Name;
            TBudgetPhaseType Kind;
            int Minutes;
            const char* Explanation;
        } Added[] = {{"Amendment", bptAdditional, 90, nullptr},
                     {"Further disclosure", bptContingent, 60, "{Contingent} \\par"},
                     {"Security for costs", bptAdditional, 30, nullptr},
                     {"Injunction", bptInterimApp, 120, "First hearing"},
                     {"Strike out", bptInterimApp, 45, "Second \\par {hearing}"}};
        for (const auto& A : Added) {
            TCostsBudgetPhase* Phase = AddPhase(A.Name, A.Kind);
            Work(Variation, Phase->PhaseID(), A.Minutes);
            if (A.Explanation)
                Phase->SetVariationExplanation(Q(A.Explanation));
        }
        auto* Counsel = static_cast<TCounsel*>(Cur.Bill()->Counsel()->ItemAt(0));
        Work(Variation, 90, 60)->SetCounselAssignmentIndex(Cur.Bill()->FindCAIndex(Counsel->Description()));
    }

    // Each part's particulars row (0 for none): phases in order, interim
    // applications and contingencies left to their own rows.
    std::vector<int> SimplifiedRows()
    {
        std::vector<int> Rows;
        int Row = 9;
        for (TCostsBudgetPart* P : Parts())
            Rows.push_back(!P->IsContingentOrInterim() && kr::cbvariation::HasParticularsRow(*P) ? Row++ : 0);
        return Rows;
    }
    int PhaseRows()
    {
        const std::vector<int> Rows = SimplifiedRows();
        return int(std::count_if(Rows.begin(), Rows.end(), [](int R) { return R > 0; }));
    }
};

} // namespace

// The simplified discussion report's tests: the discussion reports' budget
// (an interim application and a contingency, offers, a discussion) with
// the own budget chosen for discussion and two marked opponents, one with
// general points and a name of RTF's own characters, one whose name has no
// words (so no initials) with an interim application and a contingency;
// and readers of what the template writes.
#pragma once

#include "budget/export/tests/precedentrfixture.h"

#include "budget/cbsimplifieddiscussion.h"

namespace {

const char* const RZ = "Real RZ";

class PrecedentRZ : public PrecedentR
{
protected:
    void SetUp() override
    {
        PrecedentR::SetUp();
        TTemplateFunding IP;
        IP.IP = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q(RZ), Q("TSimplifiedBudgetDiscussionReportTemplate"),
                                               Q("Costs Budgets"), 0, IP, QString(), QString()),
                  nullptr);
    }
    // The own budget, Smith {A} \ B with general points, and the wordless
    // opponent with an interim application and a contingency.
    void ThreeReports()
    {
        OwnBudget();
        Budget().SetIncludeOwnBudgetInDiscussion(true);
        for (const auto& [Name, Type] : {std::pair{"Abel: Holdings Ltd", cptReceiving}, std::pair{"Baker plc", cptPaying}}) {
            auto* Party = static_cast<TCaseParty*>(Cur.Bill()->CaseDetails()->Matter()->Parties()->Add(nullptr, -1));
            Party->SetPartyName(Q(Name));
            Party->SetStatus(Type == cptReceiving ? Q("Claimant") : Q("Defendant"));
            Party->SetCasePartyType(Type);
        }
        TOpponentBudget* S = Smith();
        S->SetPreliminaryPoints(Q("Points {in braces} \\ and more"));
        Opponent(Q("(-)"), {{20, bptStandard, 50, 60, 40, ""},
                            {120, bptStandard, 10, 700, 0, "Trial {long}"},
                            {1001, bptInterimApp, 5, 300, 200, ""},
                            {1002, bptContingent, 7, 400, 100, ""}});
    }
    QString File(const char* Ext) const { return Dir.filePath(Q("rz") + Q(Ext)); }
    TSimplifiedBudgetDiscussionReportTemplate* Export(TExportDocType Type, const char* Ext)
    {
        QFile::remove(File(Ext));
        return dynamic_cast<TSimplifiedBudgetDiscussionReportTemplate*>(Write(RZ, Type, Q("rz") + Q(Ext)));
    }
    QString Rtf()
    {
        if (!Export(edtRTF, ".rtf"))
            return {};
        QFile F(File(".rtf"));
        return F.open(QIODevice::ReadOnly) ? QString::fromLatin1(F.readAll()) : QString();
    }
    std::unique_ptr<TkrXLSEngine> Book()
    {
        if (!Export(edtXLS, ".xlsx"))
            return nullptr;
        auto Read = std::make_unique<TkrXLSEngine>();
        kr::OpenWorkbookFile(*Read, File(".xlsx"));
        return Read;
    }
    // The opponent totals in schedule order.
    std::vector<TCostsBudgetOpponentBudget*> Opponents()
    {
        std::vector<TCostsBudgetOpponentBudget*> Out;
        for (int i = 0; i < Schedules().OpponentBudgetTotals()->Count(); ++i)
            Out.push_back(Totals(i));
        return Out;
    }
    // The report's phase items of an opponent that get a row.
    static std::vector<TCostsBudgetOpponentBudget*> RowPhases(TCostsBudgetOpponentBudget* O)
    {
        std::vector<TCostsBudgetOpponentBudget*> Out;
        for (int i = 0; i < O->Phases()->Count(); ++i)
            if (auto* P = static_cast<TCostsBudgetOpponentBudget*>(O->Phases()->GetItem(i)); P->PhaseID() < 1000)
                Out.push_back(P);
        return Out;
    }
};

} // namespace

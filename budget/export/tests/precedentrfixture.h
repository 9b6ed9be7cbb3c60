// The fixture of the discussion reports' tests: the Precedent H fixture's
// budget with an interim application and a contingency, offers and a
// discussion; opponents' budgets with their phases; the case's parties; the
// templates' report hooks run alone into the test's writers.
#pragma once

#include "budget/export/tests/precedenthworkbook.h"

#include "core/framework/formatpatterns.h"
#include "core/model/krdate.h"

#include <algorithm>
#include <vector>

namespace {

const QList<int> TenEdges{2170, 3353, 4536, 5719, 6902, 8085, 9268, 10451, 14667, 15850};
const QString RevisedTitle = Q("Precedent R - Budget discussion report: budgeted costs only.");

// A cell's text as written, spaces kept.
inline QString Raw(const TRTFCell& C)
{
    QString Out;
    for (const kr::test::TRTFPara& P : C.Paras)
        Out += P.Text();
    return Out;
}

// An amount as the budget's amount format prints it, as a number.
inline double Amount(const QString& Text)
{
    QString s = Text;
    s.remove(u',').remove(u'£').remove(u' ');
    return s.isEmpty() ? 0.0 : s.toDouble();
}

class PrecedentR : public PrecedentHWorkbook
{
protected:
    // The own budget's work in the issue and trial phases, an interim
    // application and a contingency, with offers and a discussion.
    void OwnBudget()
    {
        SomeWork();
        const QList<int32_t> Added = AddPhases(2);
        PhaseOf(Added[0])->SetPhaseType(bptInterimApp);
        PhaseOf(Added[1])->SetPhaseType(bptContingent);
        TPart* Anticipated = AddPart(pwtAnticipated, 250);
        Work(Anticipated, Added[0], 90);
        Work(Anticipated, Added[1], 45);
        PhaseOf(30)->SetOfferedProfit(Currency::FromPounds(300));
        PhaseOf(30)->SetOfferedCounsel(Currency::FromPounds(40));
        PhaseOf(120)->SetOffered(Currency::FromPounds(1234));
        PhaseOf(30)->SetDiscussion(Q("Too many hours"));
        AddedIDs = Added;
    }
    // An opponent's budget for discussion: its phases by id, kind and
    // figures (pounds of incurred and anticipated time, offered time).
    struct TOpponentPhase
    {
        int32_t ID;
        TBudgetPhaseType Kind;
        int Incurred, Anticipated, Offered;
        const char* Discussion;
    };
    TOpponentBudget* Opponent(const QString& Name, std::initializer_list<TOpponentPhase> Phases)
    {
        auto* OB = static_cast<TOpponentBudget*>(Cur.Bill()->OpponentBudgets()->Add(nullptr, -1));
        OB->SetOpponentName(Name);
        OB->SetIncludeInDiscussion(true);
        for (const TOpponentPhase& P : Phases) {
            // A standard phase as a new opponent budget gets it: a phase made
            // by adding one is contingent and cannot be made standard.
            TCostsBudgetPhase* Phase = nullptr;
            if (P.Kind == bptStandard) {
                auto Made = TCostsBudgetPhase::CreateStandardPhase(P.ID, PhaseOf(P.ID)->PhaseName(), OB->Phases());
                Phase = Made.get();
                OB->Phases()->Add(Phase, -1);
                if (OB->Phases()->IndexOf(Phase) >= 0)
                    Made.release();
            } else {
                Phase = static_cast<TCostsBudgetPhase*>(OB->Phases()->Add(nullptr, -1));
                Phase->SetPhaseID(P.ID);
                Phase->SetPhaseType(P.Kind);
                Phase->SetPhaseName(Q("Added %1").arg(P.ID));
            }
            Phase->SetOSIncurredProfit(Currency::FromPounds(P.Incurred));
            Phase->SetOSAnticipatedProfit(Currency::FromPounds(P.Anticipated));
            Phase->SetOfferedProfit(Currency::FromPounds(P.Offered));
            Phase->SetDiscussion(Q(P.Discussion));
        }
        return OB;
    }
    // The opponent Smith {A} \ B, with general points to show (none
    // written), a discussed phase, an empty one, an interim application and
    // a contingency.
    TOpponentBudget* Smith()
    {
        TOpponentBudget* OB = Opponent(Q("Smith {A} \\ B"), {{30, bptStandard, 100, 900, 500, "\\par{x}"},
                                                             {50, bptStandard, 0, 0, 0, ""},
                                                             {1001, bptInterimApp, 0, 300, 200, ""},
                                                             {1002, bptContingent, 0, 400, 0, ""}});
        OB->SetShowPreliminaryPoints(true);
        return OB;
    }
    void Parties(const char* Claimant, const char* Defendant)
    {
        TMatter* Matter = Cur.Bill()->CaseDetails()->Matter();
        for (const auto& [Name, Status] : {std::pair{Claimant, "Claimant"}, std::pair{Defendant, "Defendant"}}) {
            auto* P = static_cast<TCaseParty*>(Matter->Parties()->Add(nullptr, -1));
            P->SetPartyName(Q(Name));
            P->SetStatus(Q(Status));
        }
    }
    // The template with the schedules built (opponents too), ready for its
    // report hooks.
    TCostsBudgetTemplatev3* Built(const char* Template)
    {
        auto* T = dynamic_cast<TCostsBudgetTemplatev3*>(Write(Template, edtRTF, Q("budget.rtf")));
        if (T)
            T->SetColourType(Budget().ColourType());
        return T;
    }
    TCostsBudgetOpponentBudget* Totals(int i)
    {
        return static_cast<TCostsBudgetOpponentBudget*>(Schedules().OpponentBudgetTotals()->GetItem(i));
    }
    // One report of the template written alone, read back.
    kr::test::TRTFDocument Report(const char* Template, TCostsBudgetOpponentBudget* O, int Index)
    {
        TCostsBudgetTemplatev3* T = Built(Template);
        if (!T)
            return {};
        kr::test::TReportWriters Writers;
        T->RTFBudgetDiscussion(&Budget(), O ? Totals(0) : nullptr, Index);
        return kr::test::RTFStructure(QString::fromLatin1(Writers.RTF.RTFBytes()));
    }
    // The revised report's rows from its title on.
    static QList<TRTFRow> FromTitle(const kr::test::TRTFDocument& D)
    {
        const QList<TRTFRow> Rows = D.Rows();
        for (qsizetype i = 0; i < Rows.size(); ++i)
            if (Rows[i].Text() == RevisedTitle)
                return Rows.mid(i);
        return {};
    }
    // The block of a section's body that holds the revised report's title
    // row, or the body's end.
    static std::vector<kr::test::TRTFBlock>::const_iterator TitleBlock(const std::vector<kr::test::TRTFBlock>& Body)
    {
        return std::find_if(Body.begin(), Body.end(), [](const kr::test::TRTFBlock& B) {
            return B.IsRow && B.Row.Text() == RevisedTitle;
        });
    }
    QList<int32_t> AddedIDs;
};

} // namespace

// What the events case-plan tests share: the case-plan case with the bill's
// fee earner as solicitor ("Earner", initials "E"), a junior counsel and a
// leading counsel with account numbers, event rates for all three, and
// helpers that add a procedural step with its advocates' events and the
// step's disbursements. Plans are fed through the bill as the case plan's
// writer feeds them.
#pragma once

#include "core/bill/part.h"
#include "core/framework/tokenservices.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "legalaid/caseplanevents.h"
#include "legalaid/eventrates.h"
#include "legalaid/caseplans/tests/caseplancase.h"
#include "legalaid/procstepevents.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kr::test {

// The wizard's part-break switch as a test sets it.
struct TPartBreakSwitch final : TExportWizardOptionsService
{
    bool On = false;
    TExportWizardOptionsService* Previous = nullptr;
    TPartBreakSwitch() { Previous = InstallExportWizardOptionsService(this); }
    ~TPartBreakSwitch() override { InstallExportWizardOptionsService(Previous); }
    bool Notes() const override { return false; }
    bool CPEventsPartBreak() const override { return On; }
};

// The wizard's notes switch on, so that event notes are taken.
struct TNotesOn final : TExportWizardOptionsService
{
    TExportWizardOptionsService* Previous = InstallExportWizardOptionsService(this);
    ~TNotesOn() override { InstallExportWizardOptionsService(Previous); }
    bool Notes() const override { return true; }
    bool CPEventsPartBreak() const override { return false; }
};

struct EventPlanCase : CasePlanCase
{
    void SetUp() override
    {
        CasePlanCase::SetUp();
        TBill& Bill = *Cur.Bill();
        static_cast<TFeeEarner*>(Bill.FeeEarners()->ItemAt(0))->SetInitials(QStringLiteral("E"));
        AddCounsel("Junior Jones", "1JJ01A", false);
        AddCounsel("Queen Counsel", "2QC02B", true);
        Plan->SolicitorEventRate(0)->SetEvent(Money("100"));
        Plan->JuniorEventRate(0)->SetEvent(Money("300"));
        Plan->LeaderEventRate(0)->SetEvent(Money("500"));
        Plan->SetSolicitorEventsDescription(QStringLiteral("Solicitor"));
        Plan->SetJuniorCounselEventsDescription(QStringLiteral("Junior"));
        Plan->SetLeadingCounselEventsDescription(QStringLiteral("Leader"));
    }
    TCounsel* AddCounsel(const char* Name, const char* Account, bool Leader)
    {
        auto* C = static_cast<TCounsel*>(Cur.Bill()->Counsel()->Add(nullptr, -1));
        C->SetDescription(QString::fromLatin1(Name));
        C->SetAccountNumber(QString::fromLatin1(Account));
        C->SetCLS(true);
        C->SetLeader(Leader);
        return C;
    }
    // A bill part of the kind without work of its own, exported as plan
    // part Number.
    TPart* EventsPart(TCasePlanPartType Kind, int Number) { return AddPart(Kind, Number, QString()); }
    // A hearing with counsel on Date, its solicitor, leader and junior
    // attending as the flags say (each named, so each has initials).
    TProceduralStep* Hearing(TPart* P, const QString& Brief, bool Sol, bool Leader, bool Junior,
                             const char* Date = "12/3/2019")
    {
        auto* St = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
        St->SetBriefDescription(Brief);
        St->SetDescription(Brief);
        St->SetDate(QString::fromLatin1(Date));
        St->SetProcType(stHearingWithCounsel);
        TProcStepEvent* E = Events(St);
        if (Sol) {
            E->Solicitor()->SetEventType(etAttendance);
            E->Solicitor()->SetName(QStringLiteral("Earner"));
        }
        if (Leader) {
            E->LeadingCounsel()->SetEventType(etAttendance);
            E->LeadingCounsel()->SetName(QStringLiteral("Queen Counsel"));
        }
        if (Junior) {
            E->JuniorCounsel()->SetEventType(etAttendance);
            E->JuniorCounsel()->SetName(QStringLiteral("Junior Jones"));
        }
        return St;
    }
    // The bill's parts replaced by one of Count hearings, its solicitor
    // and junior attending each.
    void HearingsInOnePart(int Count)
    {
        ClearParts();
        TPart* P = EventsPart(cppPreCasePlan, 1);
        for (int i = 0; i < Count; ++i)
            Hearing(P, QStringLiteral("Hearing %1").arg(i), true, false, true);
    }
    static TProcStepEvent* Events(TProceduralStep* St) { return dynamic_cast<TProcStepEvent*>(St->Events()); }
    // A disbursement of the step; Counsel: the counsel at that position
    // (a graduated-fee counsel line when the step pays counsel so).
    static TDisbursement* Disb(TProceduralStep* St, const QString& Description, const char* Amount, const char* Vat,
                               int Counsel = -1)
    {
        auto* D = static_cast<TDisbursement*>(St->Disbursements()->Add(nullptr, -1));
        D->SetDescription(Description);
        D->SetCLS(true);
        if (Counsel >= 0)
            D->SetCounselAssignmentIndex(Counsel);
        D->SetAmount(Money(Amount));
        D->SetVAT(Money(Vat));
        return D;
    }
    TCasePlanPart* PlanPart(int i) { return static_cast<TCasePlanPart*>(Plan->Schedules()->Parts()->GetItem(i)); }
    // A line appended to the fed plan's escaped part.
    TCasePlanSchItem* EscapedLine(const QString& Event, const QString& Description, TCasePlanMiscType Kind = cpmProc,
                                  TExportWorkType Work = ewtProfit)
    {
        TCasePlanPart* EP = Plan->Schedules()->EscapedPart();
        auto Line = std::make_unique<TCasePlanSchItem>(EP, 0, EP->Items(), dtProcSteps);
        Line->SetEvent(Event);
        Line->SetDescription(Description);
        Line->SetMiscType(Kind);
        Line->SetWorkType(Work);
        return static_cast<TCasePlanSchItem*>(EP->Items()->Append(std::move(Line)));
    }

    // --- Reading a written plan back
    void ClearParts()
    {
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
    }
    // The rows after the one holding From, up to the one holding To.
    static QList<TRTFRow> RowsBetween(const QList<TRTFRow>& Rows, const QString& From, const QString& To)
    {
        QList<TRTFRow> Out;
        bool In = false;
        for (const TRTFRow& R : Rows) {
            if (In && R.Text().contains(To))
                break;
            if (In)
                Out << R;
            else if (R.Text().contains(From))
                In = true;
        }
        return Out;
    }
    // The first cell's text as written (blanks not run together).
    static QString Label(const TRTFRow& R) { return R.Cells.value(0).Paras.value(0).Text(); }
    static int BlankRows(const QList<TRTFRow>& Rows)
    {
        int n = 0;
        for (const TRTFRow& R : Rows)
            n += R.Text().isEmpty();
        return n;
    }
    // Every template flag of the plan on (the base clears all but the
    // combined bolt-ons).
    void SetEveryFlag()
    {
        Plan->SetIsEventsTemplate(true);
        Plan->SetIsLeadingCounselEventsTemplate(true);
        Plan->SetWantFAS(true);
        Plan->SetWantDetailedFAS(true);
        Plan->SetIsSingleAdvocateEventsTemplate(true);
        Plan->SetIsCCFSEventsTemplate(true);
        Plan->SetWantCombinedBoltOns(true);
    }
    // The schedule's last two rows begin a table of their own (the hidden
    // paragraph between tables stands before them) and keep with the next,
    // as do its totals and the KeptAfterTotals rows after them; the row
    // after those keeps with nothing. LibreOffice then takes the block to a
    // page as one: the totals, or the note under them, never stand alone at
    // the top of a page. Gives the text of the block's last row.
    static QString ExpectLastRowsKeptWithTotals(const TRTFDocument& Doc, int KeptAfterTotals)
    {
        for (const TRTFSection& S : Doc.Sections) {
            const std::vector<TRTFBlock>& Body = S.Body;
            const auto T = std::find_if(Body.begin(), Body.end(), [](const TRTFBlock& B) {
                return B.IsRow && B.Row.Texts().value(0) == QStringLiteral("Totals");
            });
            if (T == Body.end())
                continue;
            if (T - Body.begin() < 4 || Body.end() - T < KeptAfterTotals + 2) {
                ADD_FAILURE() << "the totals stand too near an end of their section";
                return {};
            }
            EXPECT_FALSE(T[-3].IsRow) << "a table of its own begins two rows before the totals";
            EXPECT_TRUE(T[-4].IsRow && !T[-4].Row.KeepWithNext) << "the rows before stay free";
            for (auto B = T - 2; B <= T + KeptAfterTotals; ++B)
                EXPECT_TRUE(B->IsRow && B->Row.KeepWithNext) << "row " << B - T << " from the totals";
            const TRTFBlock& Last = T[KeptAfterTotals + 1];
            EXPECT_TRUE(Last.IsRow && !Last.Row.KeepWithNext) << "the block ends";
            return Last.Text();
        }
        ADD_FAILURE() << "no Totals row";
        return {};
    }
    // The last document written is one section of well-formed rows.
    void ExpectSound(const TRTFDocument& Doc, const std::string& Where)
    {
        SCOPED_TRACE(Where);
        EXPECT_EQ(Doc.Sections.size(), 1);
        ExpectWellFormedRows(Rtf);
    }
};

} // namespace kr::test

// What the family case plans' tests share: a case plan whose schedules the
// test builds part by part and line by line (as the feed would leave them,
// then calculated), written by a family template and read back.
#pragma once

#include "legalaid/caseplans/tests/caseplancase.h"

#include "core/framework/formatpatterns.h"
#include "legalaid/caseplanschitem.h"
#include "tests/support/testvalues.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

namespace kr::test {

struct FamilyPlanCase : CasePlanCase
{
    // The plan emptied and prepared for T, ready for parts.
    void Prepare(TExportingTemplate& T)
    {
        Plan->Reset();
        Plan->Clear();
        T.SetTemplateVariables(Plan);
    }
    TCasePlanPart* AddPlanPart(TCPType Kind, int Number, const QString& Description = QStringLiteral("Stage work"))
    {
        TCasePlanSchedules& S = *Plan->Schedules();
        TExportingList* List = Kind == cptFuture ? S.FutureStages()
                               : Kind == cptPost ? S.PostCPSections()
                                                 : S.PreCPSections();
        auto* P = new TCasePlanPart(List);
        List->Add(P, -1);
        P->SetPartType(Kind);
        P->SetPartNo(Number);
        P->SetDescription(Description);
        return P;
    }
    // A legal-aid line of the part's list: Minutes at Rate an hour.
    template <class T = TCasePlanSchItem>
    T* AddLine(TCasePlanPart* Part, const QString& Description, TRateClass RC = rcPreparation, int Minutes = 60,
               const char* Rate = "120", TExportWorkType Work = ewtProfit, TExportingList* List = nullptr)
    {
        if (!List)
            List = Part->Items();
        auto* L = List->Append(std::make_unique<T>(Part, List->Count() + 1, List, dtDocuments));
        L->SetWorkType(Work);
        L->SetDescription(Description);
        L->SetRateClass(RC);
        L->SetRate(Money(Rate));
        L->SetTime(Minutes);
        L->SetCLS(true);
        L->SetPercentage(Currency::FromPounds(100));
        return L;
    }
    // Every part of the plan calculated, then written by T.
    TRTFDocument CalculateAndWrite(TExportingTemplate& T)
    {
        TCasePlanSchedules& S = *Plan->Schedules();
        for (TExportingList* List : {S.PreCPSections(), S.PostCPSections(), S.FutureStages()})
            for (int i = 0; i < List->Count(); ++i)
                static_cast<TCasePlanPart*>(List->GetItem(i))->Calculate();
        return Write(T);
    }

    // What every plan's RTF keeps to: one section, a \cell for every
    // \cellx, balanced braces, and the texts in the given order.
    void ExpectSoundPlan(const TRTFDocument& Doc, const QStringList& InOrder, const std::string& Where)
    {
        EXPECT_EQ(Doc.Sections.size(), 1) << Where;
        EXPECT_EQ(Rtf.count(u'{') - Rtf.count(QStringLiteral("\\{")), Rtf.count(u'}') - Rtf.count(QStringLiteral("\\}")))
            << Where;
        EXPECT_EQ(Rtf.count(QRegularExpression(QStringLiteral("\\\\cell(?![a-z])"))),
                  Rtf.count(QRegularExpression(QStringLiteral("\\\\cellx"))))
            << Where;
        qsizetype At = 0;
        for (const QString& Part : InOrder) {
            const qsizetype Found = Doc.Text.indexOf(Part, At);
            EXPECT_GE(Found, 0) << Where << ": " << Part.toStdString() << " after " << At;
            if (Found >= 0)
                At = Found + 1;
        }
    }

    // A future stage of the plan with one line for each of Events (a work
    // line at 120.00 an hour, with a note), written; the key events its
    // lines of the layout Edges show, and the spacer rows between them. The
    // columns' heading row of that layout, when it has one, is skipped.
    struct TKeyEvents
    {
        QStringList Shown;
        int Spacers = 0;
    };
    TKeyEvents KeyEventsOf(TExportingTemplate& T, const QStringList& Events, const QList<int>& Edges, bool Heading)
    {
        Prepare(T);
        TCasePlanPart* P = AddPlanPart(cptFuture, 1);
        for (const QString& E : Events) {
            TCasePlanSchItem* L = AddLine(P, QStringLiteral("Work"));
            L->SetEvent(E);
            L->SetMiscType(cpmAtts);
            L->NotesRef() << QStringLiteral("A note");
        }
        const TRTFDocument Doc = CalculateAndWrite(T);
        TKeyEvents Out;
        const QList<TRTFRow> Rows = RowsWithEdges(Doc, Edges);
        for (qsizetype r = Heading ? 1 : 0; r < Rows.size(); ++r) {
            if (Rows[r].Text().isEmpty())
                ++Out.Spacers;
            else if (!Rows[r].Texts().value(0).isEmpty())
                Out.Shown << Rows[r].Texts().value(0);
        }
        return Out;
    }

    // The rows whose right edges are Edges.
    static QList<TRTFRow> RowsWithEdges(const TRTFDocument& Doc, const QList<int>& Edges)
    {
        QList<TRTFRow> Out;
        for (const TRTFRow& R : Doc.Rows())
            if (R.Edges() == Edges)
                Out << R;
        return Out;
    }
};

// An amount as the family plans print it.
inline QString Amount(const char* Text) { return FormatMoneyPattern(Money(Text), QString(), 0); }

} // namespace kr::test

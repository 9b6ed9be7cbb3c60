// What the case-plan template tests share: a case whose bill parts the test
// adds (each at 120.00 an hour, numbered in the plan as the test says), the
// bill's case plan fed as its writer feeds it, and an RTF writer of the
// tests' own that the templates write into.
#pragma once

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "export/model/exportingtemplate.h"
#include "export/model/tests/exportrtfsource.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplans/caseplanstandard.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/caseplanschitem.h"
#include "legalaid/tests/claimcase.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

namespace kr::test {

struct CasePlanCase : ClaimCase
{
    TTestRTFSource Source;
    QTemporaryDir Dir;
    TCasePlan* Plan = nullptr;
    QString Rtf;

    void SetUp() override
    {
        ClaimCase::SetUp();
        RegisterExportOptionsClasses();
        Plan = dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan());
        ASSERT_NE(Plan, nullptr);
        TBill& Bill = *Cur.Bill();
        auto* Cat = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Cat->SetDescription(QStringLiteral("Legal aid"));
        Cat->SetCLS(true);
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Earner"));
        FE->SetCategoryIndex(0);
        while (Bill.Parts()->Count() > 0)
            Bill.Parts()->Delete(0, true);
    }

    // A bill part of the kind, exported as plan part Number, with an hour
    // of work described by Work (none when empty).
    TPart* AddPart(TCasePlanPartType Kind, int Number, const QString& Work = QStringLiteral("Work"),
                   int Minutes = 60)
    {
        auto* P = static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1));
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(120));
        P->VAT()->SetAmount(Currency::FromPounds(20));
        TPartExportSettings* Settings = P->Options()->ExportSettings();
        Settings->SetCasePlanPart(Kind);
        Settings->SetCasePlanExport(etSpecificPart);
        Settings->SetCasePlanExportPart(Number);
        if (!Work.isEmpty()) {
            P->SetDescription(Work);
            Att(P->Documents(), Work, Minutes);
        }
        return P;
    }
    static TAttendance* Att(TAttendanceList* List, const QString& Description, int Minutes,
                            TRateClass RC = rcPreparation)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(Description);
        A->SetDate(QStringLiteral("12/3/2019"));
        A->SetFeeEarnerName(QStringLiteral("Earner"));
        A->SetRateClass(RC);
        A->SetTime(Minutes);
        return A;
    }

    // The fed plan's parts by list, and a new line at the end of a part's
    // lines (of List when given).
    TCasePlanPart* Pre(int i) const { return PartAt(Plan->Schedules()->PreCPSections(), i); }
    TCasePlanPart* Post(int i) const { return PartAt(Plan->Schedules()->PostCPSections(), i); }
    TCasePlanPart* Future(int i) const { return PartAt(Plan->Schedules()->FutureStages(), i); }
    static TCasePlanPart* PartAt(TExportingList* List, int i) { return static_cast<TCasePlanPart*>(List->GetItem(i)); }
    static TCasePlanSchItem* NewLine(TCasePlanPart* Part, TExportingList* List = nullptr)
    {
        if (!List)
            List = Part->Items();
        return List->Append(std::make_unique<TCasePlanSchItem>(Part, 0, List, dtFiles));
    }

    template <class T>
    std::unique_ptr<T> MakeTemplate()
    {
        auto Result = CreateExportingTemplate<T>(QStringLiteral("Test Case Plan"), QStringLiteral("Legal Aid Case Plans"),
                                                 Dir.path(), true, false, false, false, false, QString());
        Result->Initialise();
        return Result;
    }

    // The plan prepared for T and fed as the case plan's writer does it,
    // then written by T and read back.
    TRTFDocument Export(TExportingTemplate& T)
    {
        Feed(T);
        return Write(T);
    }
    void Feed(TExportingTemplate& T)
    {
        Plan->Reset();
        Plan->Clear();
        T.SetTemplateVariables(Plan);
        Cur.Bill()->CommitExportParts(bekCasePlan, false);
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToCasePlan(NotClaimed, dtFiles);
        Plan->Schedules()->Sort();
    }
    TRTFDocument Write(TExportingTemplate& T)
    {
        Source.Writer.Initialise();
        T.ApplyFontSettings();
        T.RTFExport(Plan);
        Rtf = QString::fromLatin1(Source.Writer.RTFBytes());
        return RTFStructure(Rtf);
    }
};

// A standard plan with the two sections a derived plan supplies, each a
// marked paragraph.
class TTestStandardPlan final : public TCasePlanStandardTemplate
{
public:
    using TCasePlanStandardTemplate::TCasePlanStandardTemplate;
    void ExportCaseInformation(TCasePlan*) override
    {
        if (TkrRTFEngine* W = kr::ExportRTFWriter())
            W->Para(QStringLiteral("CASE INFORMATION HERE"), pkNone, paLeft);
    }
    void ExportCaseManagement(TCasePlan*) override
    {
        if (TkrRTFEngine* W = kr::ExportRTFWriter())
            W->Para(QStringLiteral("CASE MANAGEMENT HERE"), pkNone, paLeft);
    }
};

// Every table row of Rtf closes as many cells as it defines, and every
// brace that is not text is matched.
inline void ExpectWellFormedRows(const QString& Rtf)
{
    static const QRegularExpression Word(QStringLiteral("(?<!\\\\)\\\\(cellx|cell|row)(?![a-z])"));
    int Defined = 0, Closed = 0, Row = 0;
    for (auto It = Word.globalMatch(Rtf); It.hasNext();) {
        const QString W = It.next().captured(1);
        if (W == u"cellx")
            ++Defined;
        else if (W == u"cell")
            ++Closed;
        else {
            EXPECT_EQ(Closed, Defined) << "row " << Row;
            EXPECT_GT(Defined, 0) << "row " << Row;
            Defined = Closed = 0;
            ++Row;
        }
    }
    EXPECT_GT(Row, 0);
    EXPECT_EQ(Defined + Closed, 0) << "cells after the last row";
    static const QRegularExpression Open(QStringLiteral("(?<!\\\\)\\{")), Close(QStringLiteral("(?<!\\\\)\\}"));
    EXPECT_EQ(Rtf.count(Open), Rtf.count(Close));
}

// The first row whose text holds Part, or null.
inline const TRTFRow* RowWith(const QList<TRTFRow>& Rows, const QString& Part)
{
    for (const TRTFRow& R : Rows)
        if (R.Text().contains(Part))
            return &R;
    return nullptr;
}

} // namespace kr::test

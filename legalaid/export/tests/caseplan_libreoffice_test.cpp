// "Create Bill" with the non-family case plan ticked on the legal-aid case
// plans row, in RTF and PDF made in one start of LibreOffice: a case of
// work before the plan, work since and a future stage, with the costs of
// preparing the plan. The pages are A4 landscape, the summary states the
// case's total as the plan computed it, texts of the case stand as typed,
// the totals file passes its schema, and the pages are kept as pictures.

#include "export/columnbills/tests/pdfcheck.h"
#include "export/engine/exportwizardoptions.h"
#include "legalaid/export/tests/caseplanexportrun.h"

#include "core/framework/formatpatterns.h"
#include "core/work/costs.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplans/caseplanstandard.h"
#include "legalaid/caseplanschedules.h"
#include "tests/support/pdftools.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>

namespace {

using kr::test::PdfPages;
using kr::test::Q;
using kr::test::Tool;

const char* const PlanName = "Non-Family Case Plan (LAA Format)";

class CasePlanPDF : public kr::test::CasePlanExportRun
{
protected:
    void SetUp() override
    {
        kr::test::CasePlanExportRun::SetUp();
        kr::RegisterCasePlanClasses();
        TTemplateFunding CLS;
        CLS.CLS = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q(PlanName), Q("TCasePlanNonFamilyTemplate"), Q("Legal Aid Case Plans"),
                                               400130000, CLS, QString(), QString()),
                  nullptr);
        // The case file's name, which the footer quotes, holds RTF's own
        // characters too.
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(Q("Harbour {v} Quay\\.krxd")));
        TPart* Pre = NewPart(cppPreCasePlan, Q("Investigation {early} \\ advice"));
        Att(Pre->Documents(), Q("Attending client"), 75);
        TPart* Post = NewPart(cppPostCasePlanDone, Q("Disclosure"));
        Att(Post->Documents(), Q("Perusing papers"), 130);
        TPart* Future = NewPart(cppPostCasePlanFuture, Q("Trial {main} \\ stage"));
        auto* Step = static_cast<TProceduralStep*>(Future->ProceduralSteps()->Add(nullptr, -1));
        Step->SetBriefDescription(Q("Hearing {1} \\ day"));
        Step->SetDescription(Q("Final hearing {listed} \\ court"));
        Step->SetDate(Q("12/6/2019"));
        Att(Step->Attendances(), Q("Preparing for trial"), 240);
        Att(Future->Costs()->Attendances(), Q("Drafting the plan"), 90);
        Future->Costs()->SetClaimCasePlanCostsAsSeparateStage(true);
        Plan().SetObjectives(Q("Recover damages {in full} \\ costs"));
        Plan().SetWantXMLTotals(true);
        Choices()->SetCasePlan(true);
        Choices()->SetCasePlanTemplate(Q(PlanName));
        Choices()->SetFileTypeRTF(true);
        Choices()->SetFileTypePDF(true);
        Engine.WizardOptions().SetXMLTotals(true);
        kr::test::InstallCasePlanSchema();
    }
    TPart* NewPart(TCasePlanPartType Kind, const QString& Description)
    {
        TPart* P = AddPart(Kind);
        P->SetDescription(Description);
        return P;
    }
    QString Base() const { return Dir.filePath(Q("Harbour {v} Quay\\ (%1)").arg(Q(PlanName))); }
};

TEST_F(CasePlanPDF, TheNonFamilyPlanPrintsOnLandscapePagesWithThePlansTotals)
{
    Engine.BeginPDFBatch();
    ASSERT_TRUE(Engine.StartExport(ptNone, edCasePlan, Q(PlanName), false, dtFiles))
        << Prompts.Messages.join(u'|').toStdString() << Prompts.Questions.join(u'|').toStdString();
    Engine.EndPDFBatch();
    const QString Pdf = Base() + Q(".pdf");
    ASSERT_TRUE(QFile::exists(Base() + Q(".rtf"))) << QDir(Dir.path()).entryList().join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(Pdf)) << QDir(Dir.path()).entryList().join(u'|').toStdString();

    // Every page A4 landscape.
    const int Pages = PdfPages(Pdf);
    ASSERT_GT(Pages, 1);
    const QString Info = Tool(Q("pdfinfo"), {Q("-f"), Q("1"), Q("-l"), QString::number(Pages), Pdf});
    static const QRegularExpression Size(Q("Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"));
    int Sized = 0;
    for (auto It = Size.globalMatch(Info); It.hasNext();) {
        const auto M = It.next();
        EXPECT_NEAR(M.captured(1).toDouble(), 841.9, 1.0) << Info.toStdString();
        EXPECT_NEAR(M.captured(2).toDouble(), 595.3, 1.0) << Info.toStdString();
        ++Sized;
    }
    EXPECT_EQ(Sized, Pages) << Info.toStdString();
    // No page holds its footer alone: an empty case information ends at the
    // foot of its page, and the costs start on the next one.
    for (int Page = 1; Page <= Pages; ++Page) {
        const QString On = Tool(Q("pdftotext"), {Q("-f"), QString::number(Page), Q("-l"), QString::number(Page), Pdf, Q("-")});
        const QStringList Lines = On.split(u'\n', Qt::SkipEmptyParts).filter(QRegularExpression(Q("\\S")));
        EXPECT_GT(Lines.size(), 3) << "page " << Page << ":\n" << On.toStdString();
    }

    // The summary's case total, as the plan added it up.
    TCasePlanSchedules& S = *Plan().Schedules();
    const TCPSchTotals& Pre = *S.PreTots();
    const TCPSchTotals& Post = *S.PostTots();
    auto Money = [](Currency A) { return FormatMoneyPattern(A, QString(), 0); };
    ASSERT_FALSE((Pre.Profit + Post.Profit).IsZero());
    const QString Figures = Money(Pre.Profit + Post.Profit) + u' ' + Money(Pre.Counsel + Post.Counsel) + u' '
                            + Money(Pre.Disb + Pre.Expert + Post.Disb + Post.Expert) + u' '
                            + Money(Pre.Total() + Post.Total());
    const QString Layout = kr::test::pdf::PdfText(Pdf, true);
    const QString Total = kr::test::pdf::LineHolding(Layout, Q("Total Case Costs")).simplified();
    // A nil amount prints as an empty cell.
    EXPECT_EQ(Total.toStdString(), (Q("Total Case Costs ") + Figures).simplified().toStdString()) << Layout.toStdString();
    // At 120.00 an hour: 75 minutes before the plan, 130 since, four hours
    // ahead and an hour and a half of the plan's own costs.
    EXPECT_EQ(Pre.Profit + Post.Profit, Currency::FromPounds(2) * (75 + 130 + 240 + 90));

    // Texts of the case as typed, and the footer's reference.
    const QString Text = kr::test::pdf::PdfText(Pdf).simplified();
    for (const char* Typed : {"Investigation {early} \\ advice", "Trial {main} \\ stage", "Hearing {1} \\ day",
                              "Final hearing {listed} \\ court", "Recover damages {in full} \\ costs",
                              "Harbour {v} Quay\\"})
        EXPECT_TRUE(Text.contains(Q(Typed))) << Typed << "\n" << Text.toStdString();
    EXPECT_TRUE(Text.contains(Q("Case Plan (Non Family)")));
    EXPECT_TRUE(Text.contains(Q("(iii) Costs Summary")));

    const QString Totals = Base() + Q(" Totals.xml");
    ASSERT_TRUE(QFile::exists(Totals)) << QDir(Dir.path()).entryList().join(u'|').toStdString();
    const QString Said = Tool(Q("xmllint"), {Q("--noout"), Q("--nonet"), Q("--schema"),
                                           kr::test::SourceDir() + Q("/legalaid/caseplantotals.xsd"), Totals});
    EXPECT_TRUE(Said.contains(Q("validates"))) << Said.toStdString();

    const QStringList Kept = kr::test::pdf::KeepPages(Pdf, Q("caseplan"), Q("nonfamily"));
    EXPECT_EQ(Kept.size(), Pages);
}

} // namespace

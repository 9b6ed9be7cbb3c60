// The case-plan template base and the standard staged plan: the page every
// plan has, the preparation of a plan for its export, and the standard
// plan's stages, preparation table, summary and footer.

#include "legalaid/caseplans/tests/caseplancase.h"

#include "core/framework/krxml.h"
#include "core/framework/timeentry.h"
#include "legalaid/caseplans/caseplantemplate.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

namespace {

using kr::test::RowWith;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;
using kr::test::TTestStandardPlan;

struct CasePlanTemplate : kr::test::CasePlanCase
{
};

void ExpectCasePlanPage(const TExportingTemplate& T, const std::string& Where)
{
    EXPECT_EQ(T.DocTypes(), ExportDocumentBit(edCasePlan)) << Where;
    EXPECT_EQ(T.DefaultFontName(), QStringLiteral("Arial")) << Where;
    EXPECT_EQ(T.DefaultFontSize(), 22) << Where;
    EXPECT_EQ(T.PaperWidth(), 16834) << Where;
    EXPECT_EQ(T.PaperHeight(), 11907) << Where;
    EXPECT_EQ(T.LeftMargin(), 1440) << Where;
    EXPECT_EQ(T.RightMargin(), 1440) << Where;
    EXPECT_EQ(T.TopMargin(), 1134) << Where;
    EXPECT_EQ(T.BottomMargin(), 1134) << Where;
    EXPECT_EQ(T.HeaderMargin(), 720) << Where;
    EXPECT_EQ(T.FooterMargin(), 720) << Where;
    EXPECT_EQ(T.CellPadding(), 100) << Where;
    EXPECT_TRUE(T.FooterText().isEmpty()) << Where;
    EXPECT_TRUE(T.HeaderText().isEmpty()) << Where;
    EXPECT_FALSE(T.IsForm()) << Where;
    EXPECT_FALSE(T.IsColumnedBill()) << Where;
    EXPECT_FALSE(T.FormProtection()) << Where;
}

TEST_F(CasePlanTemplate, EveryPlanIsALandscapeA4PageInArial)
{
    auto T = MakeTemplate<TTestStandardPlan>();
    ExpectCasePlanPage(*T, "new");

    // A settings file that says otherwise is read, and resetting gives the
    // case plan's page back.
    T->SetPaperWidth(11907);
    T->SetFooterText(QStringLiteral("Own footer"));
    T->SetDefaultFontName(QStringLiteral("Times New Roman"));
    ASSERT_TRUE(T->SaveUserSettings());
    auto Again = MakeTemplate<TTestStandardPlan>();
    EXPECT_EQ(Again->PaperWidth(), 11907);
    Again->ResetToDefault();
    ExpectCasePlanPage(*Again, "reset");
}

TEST_F(CasePlanTemplate, APreparedPlanShowsLegalAidWorkOnlyWithEveryEventsSwitchCleared)
{
    auto T = MakeTemplate<TTestStandardPlan>();
    Plan->SetIsEventsTemplate(true);
    Plan->SetIsLeadingCounselEventsTemplate(true);
    Plan->SetIsSingleAdvocateEventsTemplate(true);
    Plan->SetIsCCFSEventsTemplate(true);
    Plan->SetWantFAS(true);
    Plan->SetWantDetailedFAS(true);
    Plan->SetWantIP(true);
    Plan->Schedules()->SetPartsByPhase(pbpBill);
    T->SetISIP(true);
    T->SetTemplateVariables(Plan);
    EXPECT_FALSE(Plan->IsEventsTemplate());
    EXPECT_FALSE(Plan->IsLeadingCounselEventsTemplate());
    EXPECT_FALSE(Plan->IsSingleAdvocateEventsTemplate());
    EXPECT_FALSE(Plan->IsCCFSEventsTemplate());
    EXPECT_FALSE(Plan->WantFAS());
    EXPECT_FALSE(Plan->WantDetailedFAS());
    EXPECT_EQ(Plan->Schedules()->PartsByPhase(), pbpNone);
    EXPECT_TRUE(Plan->WantCLS());
    EXPECT_FALSE(Plan->WantIP());
    EXPECT_TRUE(T->ISCLS());
    EXPECT_FALSE(T->ISIP());

    // Another document gets the legal-aid-only flags and nothing else.
    TExportingDocument Doc(Cur.Bill()->CaseDetails());
    Doc.SetWantIP(true);
    Doc.SetBlankDisbMark(true);
    auto Other = MakeTemplate<TTestStandardPlan>();
    Other->SetISIP(true);
    Other->SetTemplateVariables(&Doc);
    EXPECT_TRUE(Doc.WantCLS());
    EXPECT_FALSE(Doc.WantIP());
    EXPECT_TRUE(Doc.BlankDisbMark());
    EXPECT_FALSE(Other->ISIP());
}

TEST_F(CasePlanTemplate, StagesAreNumberedOverPostContractAndFutureParts)
{
    AddPart(cppPreCasePlan, 1, QStringLiteral("Before"));
    AddPart(cppPostCasePlanDone, 2, QStringLiteral("Since"));
    TPart* Future = AddPart(cppPostCasePlanFuture, 5, QStringLiteral("Ahead"));
    Att(Future->Costs()->Attendances(), QStringLiteral("Drafting the plan"), 90);
    Future->Costs()->SetClaimCasePlanCostsAsSeparateStage(true);
    auto T = MakeTemplate<TTestStandardPlan>();
    const TRTFDocument Doc = Export(*T);
    const QString& Text = Doc.Text;
    const QStringList InOrder = {"Case Plan (Family)",
                                 "CASE INFORMATION HERE",
                                 "Part 1 - Costs To-Date (pre contract costs) - ",
                                 "Part 2 - Costs already incurred post contract - ",
                                 "STAGE 1",
                                 "Part 5 - Future Overall & Staged Costs",
                                 "Stage 2 - Ahead",
                                 "STAGE 2 TOTALS",
                                 "Part 6 - Preparation of Case Plan",
                                 "Part 7 - Costs Summary",
                                 "Part 1 - Pre-Contract Costs",
                                 "Part 2 - Costs already incurred post-contract  - stage 1",
                                 "Part 5 - Stage 2 costs",
                                 "Part 6 - Preparation of Case Plan",
                                 "Total Post-Contract Costs",
                                 "Total Case Costs",
                                 "CASE MANAGEMENT HERE"};
    qsizetype At = 0;
    for (const QString& Part : InOrder) {
        const qsizetype Found = Text.indexOf(Part, At);
        EXPECT_GE(Found, 0) << Part.toStdString() << " after " << At;
        if (Found >= 0)
            At = Found + 1;
    }
    EXPECT_EQ(Plan->Schedules()->CostsPart()->PartNo(), 6);
    EXPECT_EQ(Doc.Sections.size(), 1);
    EXPECT_EQ(Rtf.count(u'{'), Rtf.count(u'}'));
    for (const TRTFRow& R : Doc.Rows())
        EXPECT_GT(R.Cells.size(), 0);
    EXPECT_EQ(Rtf.count(QRegularExpression(QStringLiteral("\\\\cell(?![a-z])"))),
              Rtf.count(QRegularExpression(QStringLiteral("\\\\cellx"))));

    // The preparation table: an hour and a half of preparation in words.
    const QList<TRTFRow> Rows = Doc.Rows();
    const TRTFRow* Drafting = RowWith(Rows, QStringLiteral("Drafting the plan"));
    ASSERT_NE(Drafting, nullptr);
    EXPECT_EQ(Drafting->Texts().value(1), MinutesToWords(90));
    EXPECT_EQ(Drafting->Edges(), (QList<int>{6237, 8080, 10206, 12091, 14000}));
}

TEST_F(CasePlanTemplate, APostContractPartWithoutWorkStillTakesItsStageNumber)
{
    AddPart(cppPostCasePlanDone, 1, QStringLiteral("Since"));
    AddPart(cppPostCasePlanFuture, 2, QStringLiteral("Ahead"));
    auto T = MakeTemplate<TTestStandardPlan>();
    Feed(*T);
    ASSERT_EQ(Plan->Schedules()->PostCPSections()->Count(), 1);
    static_cast<TCasePlanPart*>(Plan->Schedules()->PostCPSections()->GetItem(0))->Items()->Clear();
    const TRTFDocument Doc = Write(*T);
    EXPECT_FALSE(Doc.Text.contains(QStringLiteral("Costs already incurred post contract")));
    EXPECT_TRUE(Doc.Text.contains(QStringLiteral("Stage 2 - Ahead")));
}

TEST_F(CasePlanTemplate, TheSummaryTotalsRowsFollowTheParts)
{
    struct Case
    {
        const char* Name;
        int Pre, Future;
        bool CostsWork;
        bool PreTotal, PostTotal;
    } Cases[] = {
        {"one pre-contract part", 1, 0, false, false, false},
        {"two pre-contract parts", 2, 0, false, true, false},
        {"one future part with costs work", 0, 1, true, false, true},
        {"one future part without costs work", 0, 1, false, false, false},
        {"two future parts", 0, 2, false, false, true},
        {"costs work but no post-contract part", 1, 0, true, false, false},
    };
    for (const Case& C : Cases) {
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
        int Number = 1;
        TPart* Last = nullptr;
        for (int i = 0; i < C.Pre; ++i)
            Last = AddPart(cppPreCasePlan, Number++);
        for (int i = 0; i < C.Future; ++i)
            Last = AddPart(cppPostCasePlanFuture, Number++);
        if (C.CostsWork) {
            Att(Last->Costs()->Attendances(), QStringLiteral("Plan"), 30);
            Last->Costs()->SetClaimCasePlanCostsAsSeparateStage(true);
        }
        auto T = MakeTemplate<TTestStandardPlan>();
        const TRTFDocument Doc = Export(*T);
        EXPECT_EQ(Doc.Text.contains(QStringLiteral("Total Pre-Contract Costs")), C.PreTotal) << C.Name;
        EXPECT_EQ(Doc.Text.contains(QStringLiteral("Total Post-Contract Costs")), C.PostTotal) << C.Name;
        EXPECT_TRUE(Doc.Text.contains(QStringLiteral("Total Case Costs"))) << C.Name;
    }
}

TEST_F(CasePlanTemplate, TheFooterHoldsThePageTheDateAndTheEscapedReference)
{
    AddPart(cppPreCasePlan, 1);
    auto T = MakeTemplate<TTestStandardPlan>();
    // A settings file of the user's own, whose bytes the export leaves be.
    T->SetFooterText(QStringLiteral("Own footer"));
    ASSERT_TRUE(T->SaveUserSettings());
    T->SetHasChanged(false);
    const QString Before = T->FooterText();
    const QString SettingsFile = T->SettingsFilePath();
    auto Bytes = [&] {
        QFile F(SettingsFile);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    };
    const QByteArray Saved = Bytes();
    ASSERT_FALSE(Saved.isEmpty());
    Cur.MyFile()->SetFilename(Dir.filePath(QStringLiteral("Case {a} \\b.kvl")));
    const TRTFDocument Doc = Export(*T);
    ASSERT_FALSE(Doc.Sections.isEmpty());
    QStringList Footer;
    for (const auto& P : Doc.Sections[0].Footer)
        Footer << P.Text();
    ASSERT_EQ(Footer.size(), 3) << Footer.join(u'|').toStdString();
    EXPECT_TRUE(Footer[0].startsWith(QStringLiteral("Page "))) << Footer[0].toStdString();
    EXPECT_TRUE(Footer[2].startsWith(Plan->DateOfExport(QStringLiteral("dd/mm/yy")) + QStringLiteral(" (")))
        << Footer[2].toStdString();
    EXPECT_TRUE(Footer[2].endsWith(Plan->DraftsmanRef() + u')')) << Footer[2].toStdString();
    EXPECT_TRUE(Plan->DraftsmanRef().contains(u'{')) << Plan->DraftsmanRef().toStdString();
    EXPECT_EQ(Rtf.count(u'{') - Rtf.count(QStringLiteral("\\{")), Rtf.count(u'}') - Rtf.count(QStringLiteral("\\}")));
    // The template itself is left as it was.
    EXPECT_EQ(T->FooterText(), Before);
    EXPECT_FALSE(T->HasChanged());
    EXPECT_EQ(Bytes(), Saved);
    EXPECT_FALSE(Footer.join(u' ').contains(QStringLiteral("Own footer")));
}

} // namespace

namespace {

TEST_F(CasePlanTemplate, TheClaimBoxIsTickedFromThePlanBeingExported)
{
    AddPart(cppPreCasePlan, 1);
    auto T = MakeTemplate<TTestStandardPlan>();
    Feed(*T);
    auto* Part = static_cast<TCasePlanPart*>(Plan->Schedules()->PreCPSections()->GetItem(0));
    for (bool Ticked : {false, true}) {
        Plan->SetPreContractClaim1(Ticked);
        Source.Writer.Initialise();
        Source.Writer.SetDoFormFields(true);
        T->ExportTotals(Part, TRTFText(), TRTFText::Plain(QStringLiteral("TOTAL")), true);
        const TRTFDocument Doc = kr::test::RTFStructure(QString::fromLatin1(Source.Writer.RTFBytes()));
        const auto* Box = Doc.FindField(QStringLiteral("PreContractClaim1Box"));
        ASSERT_NE(Box, nullptr) << Ticked;
        EXPECT_TRUE(Box->CheckBox);
        EXPECT_EQ(Box->Checked, Ticked);
        EXPECT_TRUE(Doc.Text.contains(QStringLiteral("Have you provided a Claim 1 for Pre")));
    }
}

TEST_F(CasePlanTemplate, AKeyEventIsShownOnceForItsLines)
{
    AddPart(cppPostCasePlanFuture, 1, QStringLiteral("Trial"));
    auto T = MakeTemplate<TTestStandardPlan>();
    Feed(*T);
    auto* Stage = static_cast<TCasePlanPart*>(Plan->Schedules()->FutureStages()->GetItem(0));
    TExportingList* Items = Stage->Items();
    while (Items->Count() > 0)
        Items->Delete(0, true);
    for (const char* Event : {"Hearing", "Hearing", "Appeal", "Appeal"}) {
        auto* L = Items->Append(std::make_unique<TCasePlanSchItem>(Stage, 0, Items, dtFiles));
        L->SetEvent(QString::fromLatin1(Event));
        L->SetDescription(QStringLiteral("Work for ") + QString::fromLatin1(Event));
        L->NotesRef() << QStringLiteral("A note");
    }
    const TRTFDocument Doc = Write(*T);
    QStringList Events;
    int Spacers = 0;
    for (const TRTFRow& R : Doc.Rows())
        if (R.Edges() == QList<int>{2300, 5790, 7940, 10090, 11365, 12640, 14000}) {
            if (R.Text().isEmpty())
                ++Spacers;
            else if (!R.Texts().value(0).isEmpty())
                Events << R.Texts().value(0);
        }
    EXPECT_EQ(Events, (QStringList{"Hearing", "Appeal"}));
    // One spacer, between the two events.
    EXPECT_EQ(Spacers, 1);
    for (int i = 0; i < Items->Count(); ++i)
        EXPECT_EQ(static_cast<TExportingSchItem*>(Items->GetItem(i))->NaturalOrder(), i);
}

} // namespace

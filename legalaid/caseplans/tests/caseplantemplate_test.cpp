// The case-plan template base and the standard staged plan: the page every
// plan has, the preparation of a plan for its export, and the standard
// plan's stages, preparation table, summary and footer.

#include "legalaid/caseplans/tests/caseplancase.h"

#include "core/framework/formatpatterns.h"
#include "core/framework/krxml.h"
#include "core/framework/timeentry.h"
#include "core/model/court.h"
#include "core/model/notes.h"
#include "core/work/attendance.h"
#include "core/work/enhancementsettings.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "legalaid/caseplans/caseplantemplate.h"
#include "legalaid/caseplanschitem.h"
#include "tests/support/notesoption.h"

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

// Shared by the check of a new template and the check after a reset, so both are held to one list
// of values; Where names the state in the failure message. Lengths are in twips, 1440 to the inch,
// so the side margins are one inch. The width of 16834 exceeds the height of 11907, which is what
// makes the page landscape.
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
    // Three fields are moved away from the case plan's values before saving. A reset that missed
    // one of them would then fail in ExpectCasePlanPage, which checks the width, the footer and
    // the font.
    T->SetFooterText(QStringLiteral("Own footer"));
    T->SetDefaultFontName(QStringLiteral("Times New Roman"));
    ASSERT_TRUE(T->SaveUserSettings());
    // A second template has to be made after the save, since it is the one that reads the file.
    // Its width is checked before the reset: if the file had not been read, the page would already
    // hold its defaults and the reset would prove nothing.
    auto Again = MakeTemplate<TTestStandardPlan>();
    EXPECT_EQ(Again->PaperWidth(), 11907);
    Again->ResetToDefault();
    ExpectCasePlanPage(*Again, "reset");
}

TEST_F(CasePlanTemplate, APreparedPlanShowsLegalAidWorkOnlyWithEveryEventsSwitchCleared)
{
    auto T = MakeTemplate<TTestStandardPlan>();
    // Each switch starts at the opposite of the value expected below, so a check passes because
    // SetTemplateVariables changed it and not because it began that way. WantIP is set on the plan
    // and ISIP on the template, as both have to end cleared.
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
    // The part numbers 1, 2 and 5 leave a gap on purpose, so that part and stage numbering cannot
    // be confused. The post-contract part is stage 1, and the future part is stage 2 although it
    // is headed Part 5. Its costs work, claimed as a separate stage, becomes Part 6.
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
    // Each search starts one character past the start of the last match, so a text listed twice
    // has to occur twice. "Part 6 - Preparation of Case Plan" is first met as a heading and then
    // again in the summary. When a text is missing At stays put, so one failure does not spoil the
    // search for the texts after it.
    qsizetype At = 0;
    for (const QString& Part : InOrder) {
        const qsizetype Found = Text.indexOf(Part, At);
        EXPECT_GE(Found, 0) << Part.toStdString() << " after " << At;
        if (Found >= 0)
            At = Found + 1;
    }
    EXPECT_EQ(Plan->Schedules()->CostsPart()->PartNo(), 6);
    EXPECT_EQ(Doc.Sections.size(), 1);
    for (const TRTFRow& R : Doc.Rows())
        EXPECT_GT(R.Cells.size(), 0);
    kr::test::ExpectWellFormedRows(Rtf);

    // The preparation table: an hour and a half of preparation in words.
    const QList<TRTFRow> Rows = Doc.Rows();
    const TRTFRow* Drafting = RowWith(Rows, QStringLiteral("Drafting the plan"));
    ASSERT_NE(Drafting, nullptr);
    // The second cell holds the time. value() gives an empty string when the cell is not there, so
    // a short row fails the comparison instead of reading past the end of the list.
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
    // Emptying the part's lines leaves the part itself in PostCPSections, and StageNo counts the
    // parts in that list, not their work. The future part is therefore still 0 + 1 + 1 = stage 2,
    // even though the post-contract heading is no longer written.
    Post(0)->Items()->Clear();
    const TRTFDocument Doc = Write(*T);
    EXPECT_FALSE(Doc.Text.contains(QStringLiteral("Costs already incurred post contract")));
    EXPECT_TRUE(Doc.Text.contains(QStringLiteral("Stage 2 - Ahead")));
}

TEST_F(CasePlanTemplate, TheSummaryTotalsRowsFollowTheParts)
{
    // A group's total row is expected when the group has more than one row to add up. Two
    // pre-contract parts make one, and so do two future parts. Costs work counts as a
    // post-contract row: one future part with it makes two rows and a total, whereas costs work
    // beside a single pre-contract part leaves one row and no total.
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
        // The cases share one bill, so the parts of the case before must go first or they would be
        // counted in this one. Deleting at index 0 until the count is zero avoids stepping over
        // items as the list shrinks.
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
        int Number = 1;
        // Holds the part added last, pre-contract or future, which then receives the costs work.
        // Each case adds at least one part, so the pointer is set before it is used; a new case
        // with no parts must leave CostsWork false.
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
        // Presence is compared with the expected flag, so a total that appears where it should not
        // fails just as a missing one does. "Total Case Costs" is expected in every case, however
        // few parts there are.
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
    // The changed flag is cleared after the save and before the export, so that a true value at
    // the end can come only from the export.
    T->SetHasChanged(false);
    const QString Before = T->FooterText();
    const QString SettingsFile = T->SettingsFilePath();
    // Reads the settings file afresh at each call, and gives an empty array when it cannot be
    // opened. Saved is therefore asserted not to be empty: otherwise two failed reads would
    // compare equal and pass for an untouched file.
    auto Bytes = [&] {
        QFile F(SettingsFile);
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    };
    const QByteArray Saved = Bytes();
    ASSERT_FALSE(Saved.isEmpty());
    // The braces and the backslash are RTF's own control characters, and an unescaped \b would be
    // read as the control word for bold. The name reaches the footer through DraftsmanRef, and the
    // check below that the reference contains a brace confirms that the escaping is really put to
    // the test.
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
    // Escaped braces are text and do not open or close groups, so they are taken off both counts.
    // In {\{a\}} there are two opening braces, one of them escaped, and likewise two closing ones,
    // which leaves one against one.
    EXPECT_EQ(Rtf.count(u'{') - Rtf.count(QStringLiteral("\\{")), Rtf.count(u'}') - Rtf.count(QStringLiteral("\\}")));
    // The template itself is left as it was.
    EXPECT_EQ(T->FooterText(), Before);
    EXPECT_FALSE(T->HasChanged());
    EXPECT_EQ(Bytes(), Saved);
    // The user's footer must be missing from the document and yet still be in the template, which
    // shows that the export writes the plan's footer without overwriting the user's.
    EXPECT_FALSE(Footer.join(u' ').contains(QStringLiteral("Own footer")));
}

} // namespace

namespace {

TEST_F(CasePlanTemplate, TheClaimBoxIsTickedFromThePlanBeingExported)
{
    AddPart(cppPreCasePlan, 1);
    auto T = MakeTemplate<TTestStandardPlan>();
    Feed(*T);
    auto* Part = Pre(0);
    // Both states are tried because a box that ignored the plan would still match one of them.
    // ExportTotals is called directly here, so the test has to initialise the writer and turn form
    // fields on itself, in that order, before each call.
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
    auto* Stage = Future(0);
    // The lines that came with the feed are removed, so that the four added below are the whole
    // stage and the events and spacers can be counted exactly.
    TExportingList* Items = Stage->Items();
    while (Items->Count() > 0)
        Items->Delete(0, true);
    // The hearing's lines carry its own notes: the event, and its notes,
    // still stand once.
    const TNotesOn Notes;
    TAttendance Noted;
    Noted.Notes()->AddNote(QStringLiteral("Listed for two days"), false);
    // Lines of one event stand next to each other. Both Hearing lines carry the same event notes
    // and each line has a note of its own, so finding "Listed for two days" once shows that the
    // repeat was left out. The assertion on item 1 confirms that the second Hearing line did have
    // notes to repeat.
    for (const char* Event : {"Hearing", "Hearing", "Appeal", "Appeal"}) {
        auto* L = NewLine(Stage, Items);
        L->SetEvent(QString::fromLatin1(Event));
        L->SetDescription(QStringLiteral("Work for ") + QString::fromLatin1(Event));
        L->NotesRef() << QStringLiteral("A note");
        if (QByteArrayView(Event) == "Hearing")
            L->AddEventNotes(&Noted);
    }
    ASSERT_FALSE(static_cast<TCasePlanSchItem*>(Items->GetItem(1))->EventNotes().isEmpty());
    const TRTFDocument Doc = Write(*T);
    EXPECT_EQ(Doc.Annotations.filter(QStringLiteral("Listed for two days")).size(), 1)
        << Doc.Annotations.join(u'|').toStdString();
    kr::test::ExpectWellFormedRows(Rtf);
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
    // After the writing, each line's natural order must equal its place in the list, counted from
    // 0.
    for (int i = 0; i < Items->Count(); ++i)
        EXPECT_EQ(static_cast<TExportingSchItem*>(Items->GetItem(i))->NaturalOrder(), i);
}

} // namespace

namespace {

using kr::test::ExpectWellFormedRows;

// Expected amounts go through the formatter instead of being typed out, so a zero amount is
// compared with whatever text that formatter gives for zero.
QString PlanAmount(Currency A) { return FormatMoneyPattern(A, QString(), 0); }

TEST_F(CasePlanTemplate, ABlankCounselFeeIsMarkedInTheTotalsItReaches)
{
    // Two pre-contract parts are needed, because with one the "Total Pre-Contract Costs" row would
    // not be written. Each brings 120 of profit costs, hence the 240 expected in both totals.
    AddPart(cppPreCasePlan, 1, QStringLiteral("First"));
    AddPart(cppPreCasePlan, 2, QStringLiteral("Second"));
    auto T = MakeTemplate<TTestStandardPlan>();
    for (bool Mark : {true, false}) {
        SCOPED_TRACE(Mark ? "marked" : "not marked");
        // The plan is fed again on each pass, and the blank is set after the feed, on the second
        // part alone. The mark in a total must therefore have been carried up from one of its
        // parts, and the unmarked pass must show nothing left over from the marked one.
        Feed(*T);
        Pre(1)->SetBlankJuniorCounselCLS(true);
        Plan->SetBlankDisbMark(Mark);
        const TRTFDocument Doc = Write(*T);
        const QList<TRTFRow> Rows = Doc.Rows();
        const QString Blank = TCasePlanSchedules::BlankFigureMark().simplified();
        const QString Profit = PlanAmount(Currency::FromPounds(240));
        const QString None = PlanAmount(Currency());
        for (const char* Label : {"Total Pre-Contract Costs", "Total Case Costs"}) {
            const TRTFRow* R = RowWith(Rows, QString::fromLatin1(Label));
            ASSERT_NE(R, nullptr) << Label;
            // The figures after the label are compared in order. With the mark on, the blank fee
            // replaces its own column and the row's final total, since a sum with an unknown fee
            // in it is unknown too; profit and the third figure stay as amounts. With it off, the
            // fee prints as zero and the total is the profit of 240.
            const QStringList Expected = Mark ? QStringList{Profit, Blank, None, Blank}
                                              : QStringList{Profit, None, None, Profit};
            EXPECT_EQ(R->Texts().mid(1), Expected) << Label;
        }
    }
}

TEST_F(CasePlanTemplate, PreparationLinesGiveCountsForItemsAndWordsForTime)
{
    TPart* P = AddPart(cppPostCasePlanFuture, 1, QStringLiteral("Ahead"));
    // The costs work is what gives the plan a costs part to print. Its own line is then removed
    // and replaced by one line for each case below.
    Att(P->Costs()->Attendances(), QStringLiteral("Drafting the plan"), 30);
    P->Costs()->SetClaimCasePlanCostsAsSeparateStage(true);
    auto T = MakeTemplate<TTestStandardPlan>();
    Feed(*T);
    TCasePlanPart* Costs = Plan->Schedules()->CostsPart();
    ASSERT_NE(Costs, nullptr);
    TExportingList* Items = Costs->Items();
    while (Items->Count() > 0)
        Items->Delete(0, true);
    // Calls, letters and emails show Time as a plain count, so 4 calls print as "4", while
    // preparation and waiting show it in words. The enhanced line adds its enhancement to the
    // rate. A fixed fee has neither hours nor rate, which is why Rated is false for it.
    struct Case
    {
        const char* Description;
        TRateClass RateClass;
        int Time;
        const char* Lump;
        const char* Enh;
        QString Hours;
        bool Rated;
    } Cases[] = {
        {"Calls", rcTC, 4, "0", "0", QStringLiteral("4"), true},
        {"Letters out", rcLO, 3, "0", "0", QStringLiteral("3"), true},
        {"Letters in", rcLI, 2, "0", "0", QStringLiteral("2"), true},
        {"Routine letters", rcRLO, 5, "0", "0", QStringLiteral("5"), true},
        {"Emails", rcEmail, 6, "0", "0", QStringLiteral("6"), true},
        {"Attending", rcPreparation, 90, "0", "0", MinutesToWords(90), true},
        {"Waiting", rcTW, 45, "0", "0", MinutesToWords(45), true},
        {"Enhanced", rcPreparation, 60, "0", "50", MinutesToWords(60), true},
        {"Fixed fee", rcPreparation, 0, "75", "0", QString(), false},
    };
    for (const Case& C : Cases) {
        auto* L = NewLine(Costs, Items);
        L->SetDescription(QString::fromLatin1(C.Description));
        L->SetRateClass(C.RateClass);
        // The fixed fee is given the same rate as the rest, so its empty rate cell has to come
        // from its being a lump sum and not from a missing rate.
        L->SetRate(Currency::FromPounds(12));
        L->SetTime(C.Time);
        L->SetLumpSum(kr::test::Money(C.Lump));
        L->SetEnhRate(kr::test::Money(C.Enh));
        // Profit is worked out from the fields set above, so this has to come after them. The
        // assertion then makes sure that each line has an amount before its row is looked for.
        L->Calculate();
        ASSERT_TRUE(L->HasProfit()) << C.Description;
    }
    const TRTFDocument Doc = Write(*T);
    const QList<TRTFRow> Rows = Doc.Rows();
    for (int i = 0; i < int(std::size(Cases)); ++i) {
        const Case& C = Cases[i];
        // The list was emptied and then filled in the order of Cases, so item i is the line made
        // for case i.
        const auto* L = static_cast<TCasePlanSchItem*>(Items->GetItem(i));
        const TRTFRow* R = RowWith(Rows, QString::fromLatin1(C.Description));
        ASSERT_NE(R, nullptr) << C.Description;
        EXPECT_EQ(R->Edges(), (QList<int>{6237, 8080, 10206, 12091, 14000})) << C.Description;
        EXPECT_EQ(R->Texts().value(1), C.Hours.simplified()) << C.Description;
        QString Rate = C.Rated ? L->RateStrEx() : QString();
        if (C.Rated && !L->EnhRate().IsZero())
            Rate += QStringLiteral(" plus ") + L->EnhRateStr();
        EXPECT_EQ(R->Texts().value(2), Rate) << C.Description;
        EXPECT_EQ(R->Texts().value(3), PlanAmount(L->Profit())) << C.Description;
    }
}

TEST_F(CasePlanTemplate, ALumpSumWithoutDescriptionIsNamedByItsPhraseWithoutACourt)
{
    AddPart(cppPreCasePlan, 1, QStringLiteral("Before"));
    auto T = MakeTemplate<TTestStandardPlan>();
    Feed(*T);
    auto* Part = Pre(0);
    TExportingList* Items = Part->Items();
    // Both lines get 60 minutes at 120 an hour, and differ in description, court and lump sum. The
    // lump-sum line thus has a time and a rate as well, and must still be printed under its
    // phrase.
    auto Line = [&](const QString& Description, TCourtType Court, const char* Lump) {
        auto* L = NewLine(Part, Items);
        L->SetDescription(Description);
        L->SetRateClass(rcPreparation);
        L->SetCourt(Court);
        L->SetRate(Currency::FromPounds(120));
        L->SetTime(60);
        L->SetLumpSum(kr::test::Money(Lump));
        L->Calculate();
        return L;
    };
    // Lines in two courts: the timed one names its court.
    Line(QString(), ctCountyCourt, "80");
    Line(QStringLiteral("Timed work"), ctHighCourt, "0");
    // The first court named is the county court and the next line is in the high court, so the
    // courts differ. Without this the row naming a court might be missing for a reason other than
    // the one tested.
    ASSERT_TRUE(Plan->Schedules()->MultipleCourts());
    // The lines were added after the feed, so the part is calculated again to take them into its
    // totals before it is written.
    Part->Calculate();
    const TRTFDocument Doc = Write(*T);
    const QList<TRTFRow> Rows = Doc.Rows();
    // The phrase comes from the export options, as the user can word it differently. It is
    // asserted not to be empty because a row cannot be found by an empty text.
    const QString Phrase = ApplicationExportOptions().CasePlanEP()->UnidentifiedLumpSum()->Phrase();
    ASSERT_FALSE(Phrase.isEmpty());
    const TRTFRow* Lump = RowWith(Rows, Phrase);
    ASSERT_NE(Lump, nullptr) << Doc.Text.toStdString();
    EXPECT_EQ(Lump->Texts().value(1), Phrase);
    EXPECT_FALSE(Lump->Text().contains(QStringLiteral("in the")));
    // A timed line shows no description, only where its court is.
    const TRTFRow* Timed = RowWith(Rows, QStringLiteral("in the "));
    ASSERT_NE(Timed, nullptr) << Doc.Text.toStdString();
    EXPECT_EQ(Timed->Texts().value(1), QStringLiteral("in the ") + TCourt::CourtTypeText(ctHighCourt))
        << Timed->Text().toStdString();
    ExpectWellFormedRows(Rtf);
}

// The plan exported is not always the current bill's: the claim box and
// every figure come from the plan itself.
TEST_F(CasePlanTemplate, APlanOfAnotherBillTicksItsBoxFromItsOwnPlan)
{
    AddPart(cppPreCasePlan, 1);
    auto T = MakeTemplate<TTestStandardPlan>();
    Feed(*T);
    auto* Part = Pre(0);
    // Taken before the second bill is added, because adding it makes it the current bill and
    // Cur.Bill() then gives the new one. Plan and Part still belong to the first.
    TBill* Own = Cur.Bill();
    auto* Other = dynamic_cast<TBill*>(Cur.MyFile()->Bills()->Add(nullptr, 0));
    ASSERT_NE(Other, nullptr);
    ASSERT_EQ(Cur.Bill(), Other);
    auto* OtherPlan = dynamic_cast<TCasePlan*>(Other->CaseDetails()->CasePlan());
    ASSERT_NE(OtherPlan, nullptr);
    ASSERT_NE(OtherPlan, Plan);
    for (bool Ticked : {false, true}) {
        Plan->SetPreContractClaim1(Ticked);
        // The other plan is given the opposite value on both passes. When Plan is false the other
        // is true, so a box filled from the current bill would be wrong each time and could not
        // pass by chance.
        OtherPlan->SetPreContractClaim1(!Ticked);
        Source.Writer.Initialise();
        Source.Writer.SetDoFormFields(true);
        T->ExportTotals(Part, TRTFText(), TRTFText::Plain(QStringLiteral("TOTAL")), true);
        const TRTFDocument Doc = kr::test::RTFStructure(QString::fromLatin1(Source.Writer.RTFBytes()));
        const auto* Box = Doc.FindField(QStringLiteral("PreContractClaim1Box"));
        ASSERT_NE(Box, nullptr) << Ticked;
        EXPECT_EQ(Box->Checked, Ticked);
    }
    EXPECT_EQ(Part->FindOwner(u"TBill"), Own);
}

// A user rate class has no block of its own in the work table, yet its
// work counts in the part's totals.
TEST_F(CasePlanTemplate, UserRateClassLinesCountInTheTotalsWithoutABlock)
{
    AddPart(cppPreCasePlan, 1, QStringLiteral("Before"));
    auto T = MakeTemplate<TTestStandardPlan>();
    Feed(*T);
    auto* Part = Pre(0);
    TExportingList* Items = Part->Items();
    auto* L = NewLine(Part, Items);
    L->SetDescription(QStringLiteral("Own class"));
    L->SetRateClass(rcUser2);
    L->SetRate(Currency::FromPounds(60));
    L->SetTime(60);
    L->SetCLS(true);
    L->Calculate();
    Part->Calculate();
    // An hour at 60 is added to the 120 of the preparation line that AddPart brought, which makes
    // 180.
    ASSERT_EQ(Part->TotalProfit(), Currency::FromPounds(180));
    const TRTFDocument Doc = Write(*T);
    const QList<TRTFRow> Rows = Doc.Rows();
    int WorkLines = 0;
    // Work lines are the rows with these six edges and something in the last cell, less the
    // heading row, which has "Total Cost" there. The count stays at one while the total below is
    // still 180, so the user-class line is missing from the table but not from the sum.
    for (const TRTFRow& R : Rows)
        if (R.Edges() == QList<int>{4000, 7480, 8900, 10600, 12350, 14000} && !R.Texts().value(5).isEmpty()
            && R.Texts().value(5) != QStringLiteral("Total Cost"))
            ++WorkLines;
    EXPECT_EQ(WorkLines, 1) << "the preparation line only";
    const TRTFRow* Total = RowWith(Rows, QStringLiteral("TOTAL PROFIT COSTS"));
    ASSERT_NE(Total, nullptr);
    EXPECT_EQ(Total->Texts().value(3), PlanAmount(Currency::FromPounds(180)));
}

TEST_F(CasePlanTemplate, TextsOfTheCaseAreWrittenAsTyped)
{
    // Holds the three characters that RTF treats as its own, two braces and a backslash. The
    // reader turns escapes back into text, so finding the string unchanged shows that it was
    // escaped once, neither left raw nor escaped twice.
    const QString Odd = QStringLiteral("A {b} c\\d");
    AddPart(cppPreCasePlan, 1, QStringLiteral("Before ") + Odd);
    AddPart(cppPostCasePlanDone, 2, QStringLiteral("Since ") + Odd);
    TPart* Ahead = AddPart(cppPostCasePlanFuture, 3, QStringLiteral("Ahead ") + Odd);
    Att(Ahead->Costs()->Attendances(), QStringLiteral("Plan ") + Odd, 30);
    Ahead->Costs()->SetClaimCasePlanCostsAsSeparateStage(true);
    Cur.Bill()->Enhancement()->SetDescription(QStringLiteral("Enhanced ") + Odd);
    auto T = MakeTemplate<TTestStandardPlan>();
    Feed(*T);
    auto* Since = Post(0);
    // Texts set on the bill before the feed are carried into the plan by it, whereas those from
    // here on are put straight on the exported parts and lines. They have to be set after the
    // feed, which fills the plan.
    Since->SetPartNarrativeAssignment(pnaAppendedToNarrative);
    Since->SetPartEnhJustification(QStringLiteral("Because ") + Odd);
    auto* Stage = Future(0);
    auto* L = NewLine(Stage);
    L->SetDescription(QStringLiteral("Line ") + Odd);
    L->SetHeader(QStringLiteral("Header ") + Odd);
    L->SetEvent(QStringLiteral("Event ") + Odd);
    const TRTFDocument Doc = Write(*T);
    ExpectWellFormedRows(Rtf);
    for (const char* Part : {"Before ", "Since ", "Stage 2 - Ahead ", "Plan ", "Enhanced ", "Because ", "Line ",
                             "Header ", "Event "})
        EXPECT_TRUE(Doc.Text.contains(QString::fromLatin1(Part) + Odd)) << Part << "\n" << Doc.Text.toStdString();
}

} // namespace

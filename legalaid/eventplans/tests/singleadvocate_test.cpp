// The single-advocate plan and final payment form: its five sections of
// alternating paper, its marks and footer, the case information, the
// schedule of events, the expert fees, the other disbursements, the
// solicitor advocacy under the scheme with its bolt-ons, the escaped work,
// the previous firms and the costs summary.

#include "legalaid/eventplans/tests/eventplancase.h"

#include "core/framework/texthelpers.h"
#include "core/model/casedetails.h"
#include "core/model/court.h"
#include "core/model/matter.h"
#include "core/model/notes.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/eventplans/eventplanescapedwork.h"
#include "legalaid/eventplans/singleadvocate.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

using kr::test::RowWith;
using kr::test::TNotesOn;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

// The form, with the pages of G and J marked, or with one routine alone in
// a section; E may raise after its table.
class TTestSingleAdvocate final : public TCasePlanEventsSingleAdvocatev1Template
{
public:
    using TCasePlanEventsSingleAdvocatev1Template::TCasePlanEventsSingleAdvocatev1Template;
    bool MarkLaterPages = false;
    // Raises after the real page of E has been written, so the error comes while the fourth
    // section is open and already holds rows.
    bool ThrowInE = false;
    // When set, this takes the place of the form's own run of sections. It gets the form itself
    // and the plan, so a test can call a single routine on both and see just that routine's rows.
    std::function<void(TTestSingleAdvocate&, TCasePlan*)> Only;

protected:
    // The lone routine still runs inside Section, so it writes under the same section handling as
    // it does in the full form. With Only empty the template's own order of sections applies, and
    // the overrides of E, G and J below come in through it.
    void ExportSections(TCasePlan* Doc) override
    {
        if (Only)
            Section([&] { Only(*this, Doc); });
        else
            TCasePlanEventsSingleAdvocatev1Template::ExportSections(Doc);
    }
    // The break comes before the text, so a marked page counts as a page of its own in the section
    // tests. The marker is read back there as a row, which is why "PAGE G" can stand as the first
    // row of the last section.
    void Mark(const char* Text)
    {
        if (!MarkLaterPages)
            return;
        PageBreak();
        ExportSimpleText(QString::fromLatin1(Text));
    }
    // The base page is written first and the error raised only afterwards. Raising first would
    // leave the fourth section without its table, and the test could not show that rows already
    // written are closed properly.
    void ExportSolicitorFASPage(TCasePlan* Doc) override
    {
        TCasePlanEventsSingleAdvocatev1Template::ExportSolicitorFASPage(Doc);
        if (ThrowInE)
            throw std::runtime_error("accessor failed");
    }
    // G and J are replaced by one-line markers, so these tests check where the two pages stand in
    // the form and not what they contain.
    void ExportCounselClaimsPage(TCasePlan*) override { Mark("PAGE G"); }
    void ExportFinalPaymentPage(TCasePlan*) override { Mark("PAGE J"); }
};

using TRoutine = void (TCasePlanEventsSingleAdvocatev1Template::*)(TCasePlan*);

// A test sets up the bill through the helpers of the base fixture, makes a form, feeds it, changes
// the fed schedules where needed and writes. The written text stays in Rtf, so after RowsOf a test
// can parse it again for what the rows don't show, such as form fields, annotations and kept
// blocks.
struct SingleAdvocate : kr::test::EventPlanCase
{
    std::unique_ptr<TTestSingleAdvocate> Form() { return MakeTemplate<TTestSingleAdvocate>(); }

    // The rows one routine writes for the plan as fed for the form; Adjust
    // runs between the feed and the writing.
    QList<TRTFRow> RowsOf(TRoutine Routine, const std::function<void()>& Adjust = {})
    {
        // The form is new for each call, so no paper, footer or routine set by an earlier case
        // carries over. The plan and the bill are shared between the calls, and a test with
        // several cases has to reset those itself.
        auto T = Form();
        T->Only = [Routine](TTestSingleAdvocate& F, TCasePlan* Doc) { (F.*Routine)(Doc); };
        Feed(*T);
        // Adjust comes after Feed because it works on the plan's schedules as the feed leaves
        // them, for instance by replacing their lines, and before Write because the rows are made
        // there. A fatal assertion inside Adjust leaves only that function. The writing and the
        // checks after it still run.
        if (Adjust)
            Adjust();
        const TRTFDocument Doc = Write(*T);
        ExpectSoundRtf();
        return Doc.Rows();
    }
    // Every row as many cells as cell definitions, and balanced braces.
    void ExpectSoundRtf()
    {
        // The count takes in escaped braces of the printed texts as well as those of the RTF
        // groups. It works because the texts used here hold their braces in pairs, such as
        // "a{b}c\d". A test text with a single brace would upset the balance in sound output too.
        EXPECT_EQ(Rtf.count(u'{'), Rtf.count(u'}'));
        // The lookahead keeps the first pattern from matching the start of \cellx, which would
        // count the definitions as cell ends. A row of three columns adds three to each side. Both
        // counts run over the whole document.
        EXPECT_EQ(Rtf.count(QRegularExpression(QStringLiteral("\\\\cell(?![a-z])"))),
                  Rtf.count(QRegularExpression(QStringLiteral("\\\\cellx"))));
    }
    // Compares the whole text of the first cell, not a part of it. Asking for value(0) gives an
    // empty string for a row without cells, so such a row is passed over and not read out of
    // range.
    static int RowsLabelled(const QList<TRTFRow>& Rows, const QString& Label)
    {
        int n = 0;
        for (const TRTFRow& R : Rows)
            n += R.Texts().value(0) == Label;
        return n;
    }
    // The number of cells is part of the match, so spacers and part headings, which have one cell,
    // are not taken for the empty body rows that pad a table.
    static int BlankRows(const QList<TRTFRow>& Rows, int Cells)
    {
        int n = 0;
        for (const TRTFRow& R : Rows)
            n += R.Cells.size() == Cells && R.Text().isEmpty();
        return n;
    }
    // Counts the line breaks in the cell's first paragraph and adds one, so ten breaks make eleven
    // lines and a text without a break is one line. The padding of the boxes is made of line
    // breaks, not paragraphs, which is why one paragraph is enough.
    static int LinesOf(const kr::test::TRTFCell& C) { return int(C.Paras.value(0).Text().count(u'\n')) + 1; }
    // The cases of one test share a bill, and without this the parts of an earlier case would add
    // their lines and headings to the next. Deleting at index 0 until none is left avoids stepping
    // past parts as the list shrinks.
    void ClearParts()
    {
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
    }
    // The expert flag decides in which table the line appears: with it the line goes to the expert
    // invoices and stays out of the other disbursements. The same amount serves as the
    // disbursement and as the preparation cost.
    static TDisbursement* Expert(TProceduralStep* St, const QString& Payee, const char* Amount)
    {
        TDisbursement* D = Disb(St, QStringLiteral("Report"), Amount, "0");
        D->SetExpertFees(true);
        D->SetPayee(Payee);
        D->SetExpertPrepRate(Money("100"));
        D->SetExpertPrepCost(Money(Amount));
        return D;
    }
};

// ---- The frame of the form -------------------------------------------------------------------

TEST_F(SingleAdvocate, FiveSectionsAlternateTheirPaperAndEachStartsWithoutABlankPage)
{
    // Two papers show that the turned sections swap the template's own measures and do not use
    // fixed ones. On A4 the second and fourth sections become 16834 wide and 11907 high, on letter
    // paper 15840 by 12240.
    struct Case
    {
        const char* Name;
        int Width, Height; // the template's paper
    } Cases[] = {{"A4", 11907, 16834}, {"letter", 12240, 15840}};
    for (const Case& C : Cases) {
        ClearParts();
        Hearing(EventsPart(cppPreCasePlan, 1), QStringLiteral("IRH"), true, false, true);
        auto T = Form();
        // Without the markers the last section would open with form H and have fewer pages, so
        // neither its expected first row nor its three breaks would be met.
        T->MarkLaterPages = true;
        T->SetPaperWidth(C.Width);
        T->SetPaperHeight(C.Height);
        const TRTFDocument Doc = Export(*T);
        ExpectSoundRtf();
        ASSERT_EQ(Doc.Sections.size(), 5) << C.Name;
        // The first row of each section, and the sections' page breaks.
        const char* Opens[] = {"Public Law Children Act", "Expert Invoice details", "Expert Invoice details",
                               "E - Solicitor Advocacy Costs under Family Advocacy Scheme", "PAGE G"};
        // One less than the pages of each section, since the first page begins with the section.
        // The first section has three pages, with C and D sharing the last. The turned invoice
        // section has one, the third two, the fourth three (E, the bolt-ons, F) and the last four
        // (G, H, I, J).
        const int Breaks[] = {2, 0, 1, 2, 3};
        for (int s = 0; s < 5; ++s) {
            const auto& S = Doc.Sections[s];
            // Sections count from 0 here, so the second and the fourth are the turned ones. The
            // margins checked below stay on their sides and do not turn with the paper.
            const bool Turned = s % 2 == 1;
            EXPECT_EQ(S.PaperWidth, Turned ? C.Height : C.Width) << C.Name << " " << s;
            EXPECT_EQ(S.PaperHeight, Turned ? C.Width : C.Height) << C.Name << " " << s;
            EXPECT_EQ(S.Landscape, Turned) << C.Name << " " << s;
            EXPECT_EQ(S.LeftMargin, 720);
            EXPECT_EQ(S.RightMargin, 720);
            EXPECT_EQ(S.TopMargin, 1134);
            EXPECT_EQ(S.BottomMargin, 1134);
            // A later section opens with one empty paragraph that begins
            // its page (LibreOffice runs on a section of the same page
            // settings after the one before), then its first table.
            size_t First = 0;
            // Stops at the end of the body as well as at the first row, so a section without a
            // table fails the assertion after the loop and is not read past its end. Each
            // paragraph passed on the way has to be the empty one that breaks the page.
            while (First < S.Body.size() && !S.Body[First].IsRow) {
                EXPECT_TRUE(S.Body[First].Para.PageBreak) << C.Name << " " << s;
                EXPECT_TRUE(S.Body[First].Text().isEmpty()) << C.Name << " " << s;
                ++First;
            }
            ASSERT_LT(First, S.Body.size());
            EXPECT_EQ(First, s == 0 ? 0u : 1u) << C.Name << " " << s;
            EXPECT_EQ(S.Body[First].Text(), QString::fromLatin1(Opens[s])) << C.Name << " " << s;
            // The page breaks inside the section, after its first table.
            int n = 0;
            // Starts after the first row, so the break that opens a later section is not counted
            // among the breaks inside it.
            for (size_t b = First + 1; b < S.Body.size(); ++b)
                n += S.Body[b].BeginsPage();
            EXPECT_EQ(n, Breaks[s]) << C.Name << " " << s;
        }
        // The later sections' tables in order, each on a page of its own.
        const std::pair<int, QStringList> Later[] = {
            {3, {"E - Solicitor Advocacy", "Bolt on Payments", "F. Costs that have escaped CCFS"}},
            {4, {"PAGE G", "FORM H. Costs of previously instructed solicitors", "I. Costs Summary", "PAGE J"}},
        };
        // Looks for each heading and asks whether a page began since the row before it. Found
        // collects the headings as met, so comparing it with Heads proves their order as well, and
        // that none of them is missing or stands twice.
        for (const auto& [s, Heads] : Later) {
            QStringList Found;
            // True at the start because the section itself begins a page, so the first heading
            // needs no break of its own.
            bool Broken = true;
            for (const auto& B : Doc.Sections[s].Body) {
                if (!B.IsRow) {
                    // Between two tables a paragraph counts as the start of a page if it carries
                    // the break or is empty. Once set, the mark stays until the next row, so
                    // further paragraphs in between do not undo it.
                    Broken = Broken || B.Para.PageBreak || B.Text().isEmpty();
                    continue;
                }
                Broken = Broken || B.BeginsPage();
                for (const QString& Head : Heads)
                    if (B.Row.Text().startsWith(Head)) {
                        EXPECT_TRUE(Broken) << C.Name << ": " << Head.toStdString();
                        Found << Head;
                    }
                // A row uses up the break before it. A later heading in the same run of rows
                // therefore needs a new one, which a heading that merely follows a table would not
                // have.
                Broken = false;
            }
            EXPECT_EQ(Found, Heads) << C.Name;
        }
        // D's question closes the first section, after C, on its page run.
        const auto& First = Doc.Sections[0].Body;
        // Minus one stands for "not found". The assertions below check C first and then that D
        // comes after it, so neither index is used while it is still negative.
        int C_ = -1, D_ = -1;
        for (int i = 0; i < int(First.size()); ++i) {
            if (First[i].Text() == QStringLiteral("C. Case Management Information"))
                C_ = i;
            if (First[i].Text() == QStringLiteral("D. Expert Fees"))
                D_ = i;
        }
        ASSERT_GE(C_, 0);
        ASSERT_GT(D_, C_);
        for (int i = C_ + 1; i < int(First.size()); ++i)
            EXPECT_FALSE(First[i].BeginsPage()) << i;
        // The reasons row, D's ninth, is the section's last row.
        int LastRow = int(First.size()) - 1;
        // Paragraphs may follow the last table, so the search goes back to the last row before the
        // index is compared.
        while (LastRow > 0 && !First[LastRow].IsRow)
            --LastRow;
        // D's table has nine rows and its heading is the second, at index 1. The reasons stand at
        // index 8, which is seven rows further on. The sum only holds while the table's rows
        // follow each other without a paragraph between them.
        EXPECT_EQ(D_ + 7, LastRow);
        // The writer's paper is the template's own again.
        EXPECT_EQ(Source.Writer.PaperWidth(), C.Width) << C.Name;
        EXPECT_EQ(Source.Writer.PaperHeight(), C.Height) << C.Name;
    }
}

// The error is raised in the fourth section, E. The output must still be sound RTF with four
// closed sections and nothing of the fifth, and the error has to reach the caller.
TEST_F(SingleAdvocate, AnErrorInASectionClosesItAndWritesNoLaterOne)
{
    Hearing(EventsPart(cppPreCasePlan, 1), QStringLiteral("IRH"), true, false, true);
    auto T = Form();
    T->MarkLaterPages = true;
    T->ThrowInE = true;
    // The steps of the export are written out here, because the error must be caught around
    // RTFExport alone and the text written up to then is still wanted afterwards.
    Feed(*T);
    Source.Writer.Initialise();
    T->ApplyFontSettings();
    EXPECT_THROW(T->RTFExport(Plan), std::runtime_error);
    // Taken from the writer after the error, so it holds the first three sections and E's table.
    // The soundness check on it shows that the open section and its groups were closed on the way
    // out.
    Rtf = QString::fromLatin1(Source.Writer.RTFBytes());
    ExpectSoundRtf();
    const TRTFDocument Doc = kr::test::RTFStructure(Rtf);
    ASSERT_EQ(Doc.Sections.size(), 4);
    EXPECT_TRUE(Doc.Sections[3].Landscape);
    EXPECT_FALSE(Doc.Text.contains(QStringLiteral("I. Costs Summary")));
    // The paper as the failed section left it.
    EXPECT_EQ(Source.Writer.PaperWidth(), 16834);
}

// The claim is passed where the form expects a plan, and no feed is made. The form must write
// neither a section nor a table, and the writer's paper must keep its A4 width because no section
// has turned it.
TEST_F(SingleAdvocate, ADocumentThatIsNoCasePlanGetsNoSection)
{
    auto T = Form();
    Source.Writer.Initialise();
    T->RTFExport(&Claim());
    const QString Out = QString::fromLatin1(Source.Writer.RTFBytes());
    EXPECT_FALSE(Out.contains(QStringLiteral("\\sectd")));
    EXPECT_FALSE(Out.contains(QStringLiteral("\\cellx")));
    EXPECT_EQ(Source.Writer.PaperWidth(), 11907);
}

// One plan goes through all the listed types, and what SetTemplateVariables sets is read back from
// it. Only the type of a solicitor advocate under the scheme asks for the two scheme marks. The
// other marks come out the same for each type.
TEST_F(SingleAdvocate, MarksThePlanAsASingleAdvocateCareCaseForm)
{
    const TEventsCasePlanType Types[] = {ecpUnknown,         ecpSingleCounsel,     ecpLeaderJunior,
                                         ecpTwoJunior,       ecpLeaderSolicitor,   ecpSeniorJunior,
                                         ecpSolicitorAdvocate, ecpSolicitorAdvocateFAS};
    auto T = Form();
    for (TEventsCasePlanType Type : Types) {
        Plan->SetEventsCasePlanType(Type);
        // Set to the opposite of what is expected, so the false found afterwards has to come from
        // the template and is not just a value that was never set. The combined bolt-ons are set
        // beforehand as well, and must still be on afterwards.
        Plan->SetIsLeadingCounselEventsTemplate(true);
        Plan->SetWantCombinedBoltOns(true);
        T->SetTemplateVariables(Plan);
        const bool FAS = Type == ecpSolicitorAdvocateFAS;
        EXPECT_TRUE(Plan->IsEventsTemplate()) << int(Type);
        EXPECT_FALSE(Plan->IsLeadingCounselEventsTemplate()) << int(Type);
        EXPECT_EQ(Plan->WantFAS(), FAS) << int(Type);
        EXPECT_EQ(Plan->WantDetailedFAS(), FAS) << int(Type);
        EXPECT_TRUE(Plan->IsSingleAdvocateEventsTemplate()) << int(Type);
        EXPECT_TRUE(Plan->IsCCFSEventsTemplate()) << int(Type);
        EXPECT_TRUE(Plan->WantCombinedBoltOns()) << int(Type);
    }
}

// A footer text held by the template is printed as it is, RTF commands included, and the built one
// is then not added. Otherwise the footer has two paragraphs: the form's title with the page
// number, and a second one set to the right.
TEST_F(SingleAdvocate, TheFooterIsBuiltOnlyWhenNoneIsStored)
{
    AddPart(cppPreCasePlan, 1);
    for (const char* Stored : {"", "Own footer\\par"}) {
        auto T = Form();
        T->SetFooterText(QString::fromLatin1(Stored));
        const TRTFDocument Doc = Export(*T);
        const auto& Footer = Doc.Sections[0].Footer;
        ASSERT_FALSE(Footer.isEmpty()) << Stored;
        // Chooses the case by whether the text has a first character. The case with a stored
        // footer ends here, since the checks below apply to the built footer only.
        if (*Stored) {
            EXPECT_EQ(Footer[0].Text().trimmed(), QStringLiteral("Own footer"));
            continue;
        }
        ASSERT_EQ(Footer.size(), 2);
        EXPECT_EQ(Footer[0].Text().trimmed(), QStringLiteral("October 2015  VHCC \u2013 Care Case Fee Scheme Form "
                                                             "\u2013 1 Advocate and Final Payment Form"));
        EXPECT_TRUE(Footer[0].PageNumber);
        EXPECT_EQ(Footer[1].Align, 'r');
    }
}

// ---- A and C ---------------------------------------------------------------------------------

TEST_F(SingleAdvocate, TheCourtBoxesFollowTheMattersCourtAndOneHighCourtAnswerIsTicked)
{
    // The three boxes of the starting court follow the court of the matter, while the two High
    // Court answers follow the final court kept in the plan. The two are set apart from each
    // other, so the county case can start in the county court and still finish in the High Court.
    TCourt* Court = Cur.Bill()->CaseDetails()->Matter()->Court();
    struct Case
    {
        const char* Name;
        TCourtType Type;
        bool FinishHC;
        bool FPC, CC, HC;
    } Cases[] = {
        {"no court", ctUndefined, false, false, false, false},
        {"magistrates", ctMagistratesCourt, false, true, false, false},
        {"county", ctCountyCourt, true, false, true, false},
        {"high", ctHighCourt, false, false, false, true},
    };
    AddPart(cppPreCasePlan, 1);
    for (const Case& C : Cases) {
        // Type, division and final court are set anew in each case, because the court and the plan
        // are shared by all of them. Without a court none of the three boxes is ticked, yet one
        // High Court answer still is, as the plan holds a final court in each case.
        Court->SetCourtType(C.Type);
        Court->SetDivision(ctdNone);
        Plan->SetEventsFinalCourtType(C.FinishHC ? efcHigh : efcCounty);
        const QList<TRTFRow> Rows = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportBriefSummary);
        ASSERT_EQ(Rows.size(), 7) << C.Name;
        // The rows alone don't tell the state of a check box, so the text left by RowsOf is parsed
        // a second time to find the fields by name.
        const TRTFDocument Doc = kr::test::RTFStructure(Rtf);
        const std::pair<const char*, bool> Boxes[] = {{"CourtFPC", C.FPC},       {"CourtCC", C.CC},
                                                      {"CourtHC", C.HC},         {"FinishHCYes", C.FinishHC},
                                                      {"FinishHCNo", !C.FinishHC}};
        for (const auto& [Name, Checked] : Boxes) {
            const auto* Field = Doc.FindField(QString::fromLatin1(Name));
            ASSERT_NE(Field, nullptr) << C.Name << " " << Name;
            EXPECT_TRUE(Field->CheckBox);
            EXPECT_EQ(Field->Checked, Checked) << C.Name << " " << Name;
        }
        EXPECT_TRUE(Rows[4].Text().startsWith(QStringLiteral("Level of Court (Tick as appropriate): Bench")));
        // The two rows form one frame between them: the upper has the top line, the lower the
        // bottom line, and there is none where they meet. A line added to either would cut the box
        // in two.
        EXPECT_TRUE(Rows[4].Cells[0].Top.On && !Rows[4].Cells[0].Bottom.On);
        EXPECT_TRUE(Rows[5].Cells[0].Bottom.On && !Rows[5].Cells[0].Top.On);
    }
}

// The padding keeps a short text in a box of the usual height, and a long one is neither cut nor
// padded. The special characters matter because a brace, a backslash or "\par" left as it is would
// be read as RTF and not printed.
TEST_F(SingleAdvocate, TheSummaryAndPersonnelBoxesKeepTheirHeightAndPrintTheirTextsAsText)
{
    struct Case
    {
        const char* Name;
        QString Narrative;
        // In the first two cases the cell ends up with 26 line breaks in all: none typed and 26
        // added, or one typed and 25 added. The last text has 2029 characters, one more than 26
        // full lines of 78, and gets none.
        int Breaks; // line breaks after the text
    } Cases[] = {
        {"empty: blank lines only", QString(), 26},
        {"one line of special characters", QStringLiteral("Mother's {view} \\par of C\tand D\r\nnext"), 25},
        {"more than 25 lines at 78 characters: unchanged", QString(26 * 78 + 1, u'x'), 0},
    };
    AddPart(cppPreCasePlan, 1);
    for (const Case& C : Cases) {
        Cur.Bill()->SetNarrative(C.Narrative);
        const QList<TRTFRow> Summary = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportBriefSummary);
        ASSERT_EQ(Summary.size(), 7) << C.Name;
        EXPECT_EQ(Summary[6].Edges(), QList<int>{10000});
        // The text as typed (its line break printed as one), then the
        // padding.
        const QString Shown = QString(C.Narrative).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // Compares the whole first paragraph, so a missing or additional line break fails as
        // surely as a changed character. The carriage return of the typed text must not show, as
        // its line end is printed as a single break.
        EXPECT_EQ(Summary[6].Cells[0].Paras[0].Text(), Shown + QString(C.Breaks, u'\n')) << C.Name;
    }
    // The personnel box: the team as the plan gives it, padded the same
    // way to ten lines.
    Plan->SetTeamPersonnelInternal(QStringLiteral("Partner {A} \\ B"));
    const QList<TRTFRow> C = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportCaseManagement);
    ASSERT_EQ(C.size(), 3);
    EXPECT_EQ(C[2].Edges(), QList<int>{10500});
    // The expected text is asked of the plan, since the box may show more than the line set above.
    // The test checks that the cell starts with the plan's whole answer and, apart from that, that
    // the typed braces and backslash are in it.
    const QString Personnel = Plan->TeamPersonnel(true);
    const QString Text = C[2].Cells[0].Paras[0].Text();
    EXPECT_TRUE(Text.startsWith(QString(Personnel).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))))
        << Text.toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("Partner {A} \\ B")));
    // Eleven lines mean at least ten line breaks in the cell. It is a lower limit, so a longer
    // team text may make the box higher.
    EXPECT_GE(LinesOf(C[2].Cells[0]), 11);
}

// ---- B -------------------------------------------------------------------------------------------

TEST_F(SingleAdvocate, TheScheduleShowsEachLineInItsPlannedOrActualColumns)
{
    // Part breaks are switched on so that a heading row stands before the lines of each part
    // shown. The later count of two headings depends on it.
    kr::test::TPartBreakSwitch Switch;
    Switch.On = true;
    TPart* Past = EventsPart(cppPreCasePlan, 1);
    TPart* Future = EventsPart(cppPostCasePlanFuture, 2);
    // A part of the previous solicitors belongs to form H. Its hearing is there to show that it
    // gets neither a line nor a heading in this schedule.
    TPart* Old = EventsPart(cppEventsPrevSol, 3);
    Hearing(Past, QStringLiteral("CMH {first}"), true, false, true);
    // The first flag puts the solicitor at the hearing and the last one junior counsel. Here and
    // in the future hearing counsel is absent, so the junior cell has no rates to show and prints
    // "FAS" once the line is marked for the scheme below.
    Hearing(Past, QStringLiteral("IRH"), true, false, false);
    Hearing(Future, QStringLiteral("Final"), true, false, false);
    Hearing(Old, QStringLiteral("Old hearing"), true, false, true);
    const QList<TRTFRow> Rows = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportScheduleOfEvents, [&] {
        // Junior counsel not attending, claimed under the scheme.
        for (int p = 0; p < Plan->Schedules()->Parts()->Count(); ++p)
            for (int i = 0; i < PlanPart(p)->Items()->Count(); ++i) {
                auto* L = static_cast<TCasePlanSchItem*>(PlanPart(p)->Items()->GetItem(i));
                // The two marks are set on opposite lines: the first hearing is agreed beforehand
                // and not under the scheme, the others are the reverse. Each expected "Yes" and
                // "FAS" can therefore come from one mark only.
                L->SetPreAgreed(L->Description() == QStringLiteral("CMH {first}"));
                L->SetEventsCounselFAS(L->Description() != QStringLiteral("CMH {first}"));
            }
    });
    ASSERT_GE(Rows.size(), 3);
    // The upper head has one cell for each advocate, and the row below splits it in two. The
    // solicitor's, from 4200 to 6800, divides at 5600, and the junior's, from 6800 to 9400, at
    // 8200. The left half is for planned events, the right half for actual ones.
    EXPECT_EQ(Rows[1].Edges(), (QList<int>{1250, 4200, 6800, 9400, 10500}));
    EXPECT_EQ(Rows[2].Edges(), (QList<int>{1250, 4200, 5600, 6800, 8200, 9400, 10500}));
    EXPECT_EQ(Rows[2].Cells[0].VMerge, 'm');
    struct Expect
    {
        const char* Event;
        bool Future, Sol, Junior;
        const char* JuniorText; // null: the rates
        bool PreAgreed;
    } Lines[] = {
        {"CMH {first}", false, true, true, nullptr, true},
        {"IRH", false, true, true, "FAS", false},
        {"Final", true, true, true, "FAS", false},
    };
    for (const Expect& E : Lines) {
        const TRTFRow* R = RowWith(Rows, QString::fromLatin1(E.Event));
        ASSERT_NE(R, nullptr) << E.Event;
        const QStringList T = R->Texts();
        ASSERT_EQ(T.size(), 7) << E.Event;
        EXPECT_EQ(T[1], QString::fromLatin1(E.Event));
        // A future line fills cells 2 and 4, a past one cells 3 and 5. The checks below also
        // require the other cell of each pair to be empty, so a line printed in both columns would
        // fail.
        const int SolCell = E.Future ? 2 : 3, JunCell = E.Future ? 4 : 5;
        EXPECT_FALSE(T[SolCell].isEmpty()) << E.Event;
        EXPECT_TRUE(T[E.Future ? 3 : 2].isEmpty()) << E.Event;
        EXPECT_TRUE(T[E.Future ? 5 : 4].isEmpty()) << E.Event;
        if (E.JuniorText)
            EXPECT_EQ(T[JunCell], QString::fromLatin1(E.JuniorText)) << E.Event;
        else
            EXPECT_FALSE(T[JunCell].isEmpty()) << E.Event;
        EXPECT_EQ(T[6], E.PreAgreed ? QStringLiteral("Yes") : QString()) << E.Event;
        EXPECT_EQ(R->Cells[2].Paras[0].Align, 'c');
    }
    EXPECT_EQ(RowWith(Rows, QStringLiteral("Old hearing")), nullptr);
    // Two part headings (9400 wide), three lines, padded to 32.
    int Headings = 0;
    // A heading ends at 9400 and leaves out the last column, which makes its single edge enough to
    // tell it from the lines and from the title rows.
    for (const TRTFRow& R : Rows)
        Headings += R.Edges() == QList<int>{9400};
    EXPECT_EQ(Headings, 2);
    // Headings take up places in the padded body just as lines do. Two headings and three lines
    // leave 27 blank rows of the 32.
    EXPECT_EQ(BlankRows(Rows, 7), 32 - 5);
    // The totals are the schedules' own counts.
    const TRTFRow* Totals = RowWith(Rows, QStringLiteral("Totals"));
    ASSERT_NE(Totals, nullptr);
    EXPECT_EQ(Totals->Texts(), (QStringList{QStringLiteral("Totals"),
                                            QString::number(Plan->Schedules()->TotalSolicitorOverallEvents()),
                                            QString::number(Plan->Schedules()->TotalCounselJuniorOverallEvents()),
                                            QString()}));
    EXPECT_TRUE(Rows.last().Text().startsWith(QStringLiteral("Please indicate in the right-hand column")));
}

// The 32 rows are a minimum. With no line there are 32 blank ones and 38 rows in all, with 40
// lines there is no blank one and 46 in all. Part breaks are not switched on, so no heading takes
// a place in the body.
TEST_F(SingleAdvocate, TheScheduleIsPaddedToThirtyTwoRowsAndNeverCut)
{
    for (int Count : {0, 40}) {
        ClearParts();
        TPart* P = EventsPart(cppPreCasePlan, 1);
        for (int i = 0; i < Count; ++i)
            Hearing(P, QStringLiteral("Hearing %1").arg(i), true, false, false);
        if (Count == 0)
            AddPart(cppPreCasePlan, 2);
        const QList<TRTFRow> Rows = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportScheduleOfEvents);
        // Title, two heads, the body, totals, spacer, note.
        EXPECT_EQ(Rows.size(), 3 + std::max(32, Count) + 3) << Count;
        EXPECT_EQ(BlankRows(Rows, 7), Count ? 0 : 32) << Count;
        // Its last rows, the totals and the note under them go to a page as one.
        EXPECT_TRUE(ExpectLastRowsKeptWithTotals(kr::test::RTFStructure(Rtf), 1)
                        .startsWith(QStringLiteral("Please indicate in the right-hand column")))
            << Count;
    }
}

// ---- D ---------------------------------------------------------------------------------------------

TEST_F(SingleAdvocate, TheStandardsQuestionPrintsTheReasonsAsTheyWereTyped)
{
    AddPart(cppPreCasePlan, 1);
    const QString Reasons = QStringLiteral("Authority {ref 12} \\b granted");
    // The question has two boxes, one for each answer. An unknown answer leaves both empty, so a
    // missing "yes" cannot be read as a "no".
    struct Case
    {
        TClaim1Bool Standards;
        bool No, Yes;
    } Cases[] = {{cbUnknown, false, false}, {cbYes, false, true}, {cbNo, true, false}};
    for (const Case& C : Cases) {
        Claim().SetMOJStandards(C.Standards);
        Claim().SetMOJStandardsJustification(Reasons);
        const QList<TRTFRow> Rows = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportExpertStandards);
        ASSERT_EQ(Rows.size(), 9);
        EXPECT_EQ(Rows[1].Text(), QStringLiteral("D. Expert Fees"));
        EXPECT_TRUE(Rows[2].Text().startsWith(QStringLiteral("If these are family proceedings involving a dispute "
                                                              "about children, are you satisfied that the experts "
                                                              "used meet the standards")));
        EXPECT_TRUE(Rows[6].Text().startsWith(QStringLiteral("If any of the experts do not meet the standards please "
                                                              "provide a copy of an authority from the LAA")));
        const TRTFDocument Doc = kr::test::RTFStructure(Rtf);
        EXPECT_EQ(Doc.FindField(QStringLiteral("ExpertStandardsNo"))->Checked, C.No);
        EXPECT_EQ(Doc.FindField(QStringLiteral("ExpertStandardsYes"))->Checked, C.Yes);
        EXPECT_EQ(Rows[8].Cells[0].Paras[0].Text(), Reasons);
        // The typed reasons contain "\b", which is the RTF command for bold. If the text were not
        // escaped the command would vanish from the printed words and the run would turn bold, so
        // both the text and its weight are checked.
        EXPECT_FALSE(Rows[8].Cells[0].Paras[0].Runs.value(0).Bold);
        EXPECT_TRUE(Rows[8].Cells[0].Bottom.On && !Rows[8].Cells[0].Top.On);
    }
}

// A line is listed if it is an expert's and its part is not a previous solicitor's. The last
// column marks a line of the past part with A and one of the future part with E.
TEST_F(SingleAdvocate, TheInvoiceTableListsTheCurrentPartsExpertsWithTheirEstimateMark)
{
    struct Case
    {
        const char* Name;
        bool Experts;
        bool PartBreak;
        int Headings;
    } Cases[] = {
        {"no expert lines", false, false, 0},
        {"experts of a past and a future part", true, false, 0},
        // The second part has event lines and no experts: its heading
        // still stands.
        {"part breaks", true, true, 2},
    };
    for (const Case& C : Cases) {
        ClearParts();
        kr::test::TPartBreakSwitch Switch;
        // Made anew within each pass, since the cases differ in it.
        Switch.On = C.PartBreak;
        TProceduralStep* Past = Hearing(EventsPart(cppPreCasePlan, 1), QStringLiteral("IRH"), true, false, false);
        TProceduralStep* Future = Hearing(EventsPart(cppPostCasePlanFuture, 2), QStringLiteral("Final"), true, false,
                                          false);
        TProceduralStep* Old = Hearing(EventsPart(cppEventsPrevSol, 3), QStringLiteral("Old"), true, false, false);
        // An ordinary disbursement in the same part, in each of the cases. It must not turn up
        // here, which shows that the table looks at the expert mark and not just at the part.
        Disb(Past, QStringLiteral("Court fee"), "50", "0");
        if (C.Experts) {
            Expert(Past, QStringLiteral("Dr {Past} \\ Ltd"), "300");
            // With part breaks the future part is left without an expert on purpose. Two headings
            // are still expected, so the heading depends on the part and not on whether the part
            // has experts.
            if (!C.PartBreak)
                Expert(Future, QStringLiteral("Dr Future"), "200");
            Expert(Old, QStringLiteral("Dr Old"), "100");
        }
        const QList<TRTFRow> Rows = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportExpertInvoices);
        ASSERT_GE(Rows.size(), 5) << C.Name;
        // The upper head row has 12 cells and the lower 14, because two of the upper cells each
        // split into an hourly rate and a preparation cost. The first column runs through both
        // rows as one merged cell, while cell 4, one of the split ones, is not merged.
        EXPECT_EQ(Rows[2].Cells.size(), 12) << C.Name;
        EXPECT_EQ(Rows[2].Cells[0].VMerge, 'f');
        EXPECT_EQ(Rows[2].Cells[4].VMerge, 0);
        ASSERT_EQ(Rows[3].Cells.size(), 14) << C.Name;
        EXPECT_EQ(Rows[3].Cells[0].VMerge, 'm');
        EXPECT_EQ(Rows[3].Texts().mid(4, 4), (QStringList{QStringLiteral("Hourly Rate"), QStringLiteral("Total Prep Cost"),
                                                          QStringLiteral("Hourly Rate"), QStringLiteral("Total Prep Cost")}));
        const QList<std::pair<QString, QString>> Listed =
            !C.Experts ? QList<std::pair<QString, QString>>{}
            : C.PartBreak
                ? QList<std::pair<QString, QString>>{{QStringLiteral("Dr {Past} \\ Ltd"), QStringLiteral("A")}}
                : QList<std::pair<QString, QString>>{{QStringLiteral("Dr {Past} \\ Ltd"), QStringLiteral("A")},
                                                     {QStringLiteral("Dr Future"), QStringLiteral("E")}};
        int Lines = 0;
        for (const TRTFRow& R : Rows) {
            // The lower head row has 14 cells too. It is passed over because its first cell is the
            // merged continuation and reads as empty, as do the blank rows.
            if (R.Cells.size() != 14 || R.Texts().value(0).isEmpty())
                continue;
            // Stops the test before Listed is read past its end if the table has more lines than
            // expected. In the case without experts the list is empty, so any line at all fails
            // here.
            ASSERT_LT(Lines, Listed.size()) << C.Name << ": " << R.Text().toStdString();
            EXPECT_EQ(R.Texts()[0], Listed[Lines].first) << C.Name;
            EXPECT_EQ(R.Texts()[13], Listed[Lines].second) << C.Name;
            EXPECT_EQ(R.Cells[13].Paras[0].Align, 'c');
            EXPECT_EQ(R.Cells[10].Paras[0].Align, 'r');
            ++Lines;
        }
        EXPECT_EQ(Lines, Listed.size()) << C.Name;
        int Headings = 0;
        // A heading spans the whole width and has a left border. The border is part of the match,
        // so a full-width row without one is not counted as a heading.
        for (const TRTFRow& R : Rows)
            Headings += R.Edges() == QList<int>{15300} && R.Cells[0].Left.On;
        EXPECT_EQ(Headings, C.Headings) << C.Name;
        // The body is padded to 20 rows, and headings count towards them. Without experts that
        // leaves 20 blank rows, with two experts 18, and with one expert under two headings 17.
        EXPECT_EQ(BlankRows(Rows, 14), 20 - Lines - C.Headings) << C.Name;
        const TCasePlanSchedules* S = Plan->Schedules();
        EXPECT_EQ(Rows.last().Texts(), (QStringList{QStringLiteral("Total"), S->ExpertEventsNetAmountStrEx(),
                                                    S->ExpertEventsVatAmountStrEx(), S->ExpertEventsTotalAmountStr(),
                                                    QString()}))
            << C.Name;
        EXPECT_EQ(Rows.last().Edges(), (QList<int>{10300, 11400, 12500, 14000, 15300}));
    }
}

// The count of 34 is the border case, in which the table is full and no blank row is added. With
// 36 the table grows, to 41 rows in all, and no expert is dropped.
TEST_F(SingleAdvocate, TheJointInstructionsArePaddedToThirtyFourAndPrintTheirTextsVerbatim)
{
    AddPart(cppPreCasePlan, 1);
    for (int Count : {0, 2, 34, 36}) {
        QString Text;
        // The experts are kept as one text of fields, each ended by a bar, with five fields to an
        // expert. The first entry reads "Psychiatrist|Mother 0|Smith {&} Co|C\0|{50}\%|". A field
        // missing here would shift all those after it by one column.
        for (int i = 0; i < Count; ++i)
            Text += QStringLiteral("Psychiatrist|Mother %1|Smith {&} Co|C\\%1|{50}\\%|").arg(i);
        Claim().SetJointExperts(Text);
        const QList<TRTFRow> Rows = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportJointExperts);
        // Three heading rows, the column heads, the body, the closing row.
        ASSERT_EQ(Rows.size(), 4 + std::max(34, Count) + 1) << Count;
        EXPECT_EQ(Rows[3].Edges(), (QList<int>{1140, 3680, 6240, 8500, 10500}));
        EXPECT_TRUE(Rows[1].Text().startsWith(QStringLiteral("Where there is a joint instruction of an expert please "
                                                              "list all other parties to the proceedings")));
        EXPECT_EQ(BlankRows(Rows, 5), std::max(0, 34 - Count)) << Count;
        if (Count) {
            EXPECT_EQ(Rows[4].Texts(), (QStringList{QStringLiteral("Psychiatrist"), QStringLiteral("Mother 0"),
                                                    QStringLiteral("Smith {&} Co"), QStringLiteral("C\\0"),
                                                    QStringLiteral("{50}\\%")}));
            EXPECT_EQ(Rows[4].Cells[4].Paras[0].Align, 'c');
        }
    }
}

// ---- Other disbursements -------------------------------------------------------------------------

TEST_F(SingleAdvocate, OtherDisbursementsListOnlyTheCurrentPartsOutlaysAndKeepThirtyFourRows)
{
    // The table has at least 34 body rows, so none and three outlays both give 38 rows in all,
    // while 40 give 44 and no blank one.
    for (int Count : {0, 3, 40}) {
        ClearParts();
        TProceduralStep* St = Hearing(EventsPart(cppPreCasePlan, 1), QStringLiteral("IRH"), true, false, false);
        for (int i = 0; i < Count; ++i)
            Disb(St, QStringLiteral("Outlay %1").arg(i), "10", "2");
        // The expert's report and the previous firm's outlay are there to be left out, each for a
        // reason of its own: the first has a table of its own, the second belongs to a part that
        // is not current.
        Expert(St, QStringLiteral("Dr Expert"), "300");
        Disb(Hearing(EventsPart(cppEventsPrevSol, 2), QStringLiteral("Old"), true, false, false),
             QStringLiteral("Old outlay"), "5", "1");
        const QList<TRTFRow> Rows = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportOtherDisbursements);
        ASSERT_EQ(Rows.size(), 3 + std::max(34, Count) + 1) << Count;
        EXPECT_EQ(Rows[2].Edges(), (QList<int>{5100, 6600, 7900, 9200, 10500}));
        EXPECT_EQ(BlankRows(Rows, 5), std::max(0, 34 - Count)) << Count;
        for (const TRTFRow& R : Rows) {
            EXPECT_FALSE(R.Text().contains(QStringLiteral("Old"))) << Count;
            EXPECT_FALSE(R.Text().contains(QStringLiteral("Dr Expert"))) << Count;
        }
        if (Count) {
            const TRTFRow* Line = RowWith(Rows, QStringLiteral("Outlay 0"));
            ASSERT_NE(Line, nullptr);
            EXPECT_EQ(Line->Cells[1].Paras[0].Align, 'r');
            EXPECT_TRUE(Line->Texts()[4].isEmpty());
        }
        // The total comes from the schedules and is not added up from the rows here, so the test
        // holds the printed figures to the plan's own.
        const TCasePlanSchedules* S = Plan->Schedules();
        const TRTFRow& Total = Rows.last();
        EXPECT_EQ(Total.Texts(), (QStringList{QStringLiteral("TOTAL"), S->OtherDisbsEventsNetAmountStrEx(),
                                              S->OtherDisbsEventsVatAmountStrEx(),
                                              S->OtherDisbsEventsTotalAmountStrEx(), QString()}));
        EXPECT_EQ(Total.Cells[1].Paras[0].Align, 'l');
    }
}

// ---- I -----------------------------------------------------------------------------------------------

TEST_F(SingleAdvocate, TheCostsSummaryWritesOneRowPerTallyAndKindAndEveryAmountRow)
{
    // The cases differ in what the tallies hold, because the number of rows at the top of the
    // summary follows them. The amount rows further down do not depend on it, and are looked for
    // in each case.
    struct Case
    {
        const char* Name;
        bool Events;       // a hearing with solicitor and junior
        bool TwoRates;     // a second event rate of both advocates
        bool Uplift;
        bool NoJuniorList; // the junior tallies emptied
    } Cases[] = {
        {"no events", false, false, false, false},
        {"events at two rates with an uplift", true, true, true, false},
        {"no junior tallies", true, false, false, true},
    };
    for (const Case& C : Cases) {
        ClearParts();
        TPart* P = EventsPart(cppPreCasePlan, 1);
        // Set before RowsOf, so that the uplifts are in place when the feed fills the schedules.
        // Setting them in Adjust would come after that step.
        Plan->SetSolicitorEventsUplift(C.Uplift);
        Plan->SetJuniorCounselEventsUplift(C.Uplift);
        if (C.Events)
            Hearing(P, QStringLiteral("IRH"), true, false, true);
        else
            AddPart(cppPreCasePlan, 2);
        const QList<TRTFRow> Rows = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportCostsSummary, [&] {
            TCasePlanSchedules* S = Plan->Schedules();
            // The accessors give read-only lists. The references let the test add to the
            // schedules' own lists, so the writing sees the change. A copy would leave the plan as
            // it was.
            auto& Sol = const_cast<std::vector<std::unique_ptr<TCasePlanEvents>>&>(S->SolicitorEvents());
            auto& Jun = const_cast<std::vector<std::unique_ptr<TCasePlanEvents>>&>(S->JuniorEvents());
            // These leave the adjusting function only. The list is known to have a first tally
            // from here on, which the expected first "Number of Events" row relies on.
            ASSERT_FALSE(Sol.empty());
            ASSERT_FALSE(Jun.empty());
            if (C.TwoRates) {
                // A second tally of each with one over-run day.
                for (auto* List : {&Sol, &Jun}) {
                    // The second tally is made by hand with two actual events and one over-run
                    // day. It adds a second "Number of Events" row and the one "Over-run Days" row
                    // expected in each advocate's block.
                    auto Second = std::make_unique<TCasePlanEvents>();
                    Second->Event()->SetActualItems(2);
                    Second->OverRun()->SetActualItems(1);
                    List->push_back(std::move(Second));
                }
            }
            if (C.NoJuniorList)
                Jun.clear();
        });
        ASSERT_GE(Rows.size(), 10) << C.Name;
        EXPECT_EQ(Rows[0].Text(), QStringLiteral("I. Costs Summary"));
        EXPECT_EQ(Rows[3].Edges(), (QList<int>{2830, 4250, 6070, 7940, 10000}));
        // Despite its name this counts the rows of both blocks, as the junior's tallies have the
        // same label. With one rate that is two rows, with two rates four, and without junior
        // tallies only the solicitor's one.
        const int Sol = RowsLabelled(Rows, QStringLiteral("Number of Events"));
        const TRTFRow* First = RowWith(Rows, QStringLiteral("Number of Events"));
        ASSERT_NE(First, nullptr) << C.Name;
        // Without events the solicitor's row still stands and shows a nought. Over-run days have
        // no such row and are left out altogether.
        if (!C.Events) {
            EXPECT_EQ(First->Texts().value(1), QStringLiteral("0")) << C.Name;
            EXPECT_EQ(RowWith(Rows, QStringLiteral("Over-run Days")), nullptr) << C.Name;
        }
        // Rows of one kind stand together: the two rates' "Number of
        // Events" rows, then the over-run days of the second.
        int Index = 0;
        QStringList Kinds;
        for (const TRTFRow& R : Rows) {
            // The index is raised for each row, whatever the rest of the condition finds, because
            // it stands first. It skips the first four rows: three titles, and the column heads,
            // which also have five cells and would otherwise be taken for a kind. The walk ends at
            // the junior heading, so only solicitor rows are gathered.
            if (Index++ >= 4 && R.Cells.size() == 5 && !R.Texts()[0].isEmpty())
                Kinds << R.Texts()[0];
            if (R.Text() == QStringLiteral("Junior Counsel"))
                break;
        }
        QStringList Expect{QStringLiteral("Number of Events")};
        if (C.TwoRates)
            Expect << QStringLiteral("Number of Events") << QStringLiteral("Over-run Days");
        // Only the beginning is compared, since other rows of the block, such as the uplift, may
        // follow. The expected order has both "Number of Events" rows before the over-run days.
        // Rows written tally by tally would come out right here too, but not if the first tally
        // had over-run days.
        EXPECT_EQ(Kinds.mid(0, Expect.size()), Expect) << C.Name << ": " << Kinds.join(u'|').toStdString();
        // The uplift's row only when there is one.
        const bool SolUplift = Plan->Schedules()->SolicitorUplift() != Currency();
        const bool JunUplift = Plan->Schedules()->JuniorCounselUplift() != Currency();
        EXPECT_EQ(SolUplift && JunUplift, C.Uplift) << C.Name;
        // An advocate's uplift that comes to nothing has no row, so the table has two such rows
        // with the uplift on and none without it.
        EXPECT_EQ(RowsLabelled(Rows, QStringLiteral("Uplift @ 5%")), int(SolUplift) + int(JunUplift)) << C.Name;
        if (const TRTFRow* U = RowWith(Rows, QStringLiteral("Uplift @ 5%")))
            EXPECT_EQ(U->Texts(), (QStringList{QStringLiteral("Uplift @ 5%"), QString(), QString(),
                                               Plan->Schedules()->SolicitorUpliftStr(),
                                               Plan->Schedules()->SolicitorUpliftVatStr()}));
        // Every amount row, zero or not.
        const TCasePlanSchedules* S = Plan->Schedules();
        // These labels and figures are expected in each case, even where nothing was claimed. The
        // values are read from the schedules after the writing, and the test holds each row to the
        // schedules' strings for it.
        const std::pair<const char*, QStringList> Amounts[] = {
            {"Section D - Experts + Disbursements",
             {S->DisbursementEventsNEtAmountStrEx(), S->DisbursementEventsVatAmountStrEx()}},
            {"Section E - Solicitor's Advocacy (if required)", {S->EventsFASNetAmountStr(), S->EventsFASVatAmountStr()}},
            {"Section F - Escaped Fees (if required)", {S->EscapedNetTotalStrEx(), S->EscapedVatTotalStrEx()}},
            {"Section H - Total Previous Firms' Costs (if required)",
             {S->PrevSolEventsAmountStr(), S->PrevSolEventsVatAmountStr()}},
            {"Section G - Counsel FAS (if required)",
             {S->CounselFGFEventsAmountStr(), S->CounselFGFEventsVatAmountStr()}},
            {"Counsel Disbursements", {S->CounselExpensesEventsAmountStr(), S->CounselExpensesEventsVatAmountStr()}},
            {"Total Costs", {S->TotalEventsAmountStrEx(), S->TotalEventsVatAmountStrEx()}},
        };
        for (const auto& [Label, Values] : Amounts) {
            const TRTFRow* R = RowWith(Rows, QString::fromLatin1(Label));
            ASSERT_NE(R, nullptr) << C.Name << " " << Label;
            EXPECT_EQ(R->Texts(), QStringList{QString::fromLatin1(Label)} + Values) << C.Name;
            // The label takes the place of the first three columns of the table above, up to 6070.
            // The last two edges are the same as there, so the amounts stand under the amounts.
            EXPECT_EQ(R->Edges(), (QList<int>{6070, 7940, 10000}));
        }
        // The junior block: heading and column heads always; its first
        // tally's row when it has one.
        int JuniorAt = -1;
        // Looks through all the rows for the heading of the junior block, whose place depends on
        // how many solicitor rows come before it.
        for (int i = 0; i < Rows.size(); ++i)
            if (Rows[i].Text() == QStringLiteral("Junior Counsel"))
                JuniorAt = i;
        ASSERT_GE(JuniorAt, 0) << C.Name;
        EXPECT_EQ(Rows[JuniorAt + 1].Texts().value(0), QStringLiteral("Type of Event"));
        // The row after the heading and the column heads. It is the first tally's row, or whatever
        // follows the block when the junior list is empty.
        const QString After = Rows[JuniorAt + 2].Texts().value(0);
        EXPECT_EQ(After == QStringLiteral("Number of Events"), !C.NoJuniorList) << C.Name;
        EXPECT_EQ(Sol, (C.TwoRates ? 2 : 1) + (C.NoJuniorList ? 0 : C.TwoRates ? 2 : 1)) << C.Name;
        EXPECT_EQ(Rows.last().Edges(), QList<int>{7940});
    }
}

// The confirmation stands in the third of four rows. The row above it has only the lower line of
// the two checked, the row below only the upper one, and together they close the box over and
// under the text.
TEST_F(SingleAdvocate, TheBillingConfirmationFollowsTheNote)
{
    AddPart(cppPreCasePlan, 1);
    const QList<TRTFRow> Rows = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportBillingConfirmation);
    ASSERT_EQ(Rows.size(), 4);
    const auto& Note = Rows[0].Cells[0];
    EXPECT_FALSE(Note.Left.On || Note.Top.On);
    // Ends the test if the question is not there, because the lines below use the result of the
    // same kind of search without asking again.
    ASSERT_NE(Note.RunWith(QStringLiteral("What happens if the number of agreed events changes?")), nullptr);
    EXPECT_TRUE(Note.RunWith(QStringLiteral("What happens"))->Underline);
    EXPECT_TRUE(Note.RunWith(QStringLiteral("What happens"))->Italic);
    EXPECT_TRUE(Note.RunWith(QStringLiteral("Information Pack"))->Italic);
    EXPECT_TRUE(Rows[2].Text().startsWith(QStringLiteral("Confirmation to be signed when billing:")));
    EXPECT_TRUE(Rows[2].RunWith(QStringLiteral("On behalf of"))->Bold);
    EXPECT_TRUE(Rows[1].Cells[0].Bottom.On && !Rows[1].Cells[0].Top.On);
    EXPECT_TRUE(Rows[3].Cells[0].Top.On && !Rows[3].Cells[0].Bottom.On);
}

// ---- E -----------------------------------------------------------------------------------------------

const QString Braces = QStringLiteral("a{b}c\\d");

// The export phrases a test sets, put back after it.
struct TPhraseSwap
{
    // Points to the phrase in the application's export options, which this object does not own.
    TExportPhrase* Phrase;
    // Read from the phrase before the new text is set, since the constructor's body runs after its
    // members are filled.
    QString Kept;
    TPhraseSwap(TExportPhrase* P, const QString& Text) : Phrase(P), Kept(P->Phrase()) { P->SetPhrase(Text); }
    // The options belong to the whole application and outlast a test. Restoring in the destructor
    // also covers a test that a failed ASSERT ends early, which would otherwise leave its phrase
    // for the tests that follow.
    ~TPhraseSwap() { Phrase->SetPhrase(Kept); }
};

// The lines of the scheme are put in by hand after the feed, so each case knows exactly which part
// has one. A part gets a heading only with part breaks on, more than one part in the plan, and a
// line of its own.
TEST_F(SingleAdvocate, SchemeHearingsByPartWithShiftedHeadingsPaddingAndTotals)
{
    kr::test::TPartBreakSwitch Switch;
    struct Case
    {
        const char* Name;
        bool PartBreak;
        int Parts;          // a current part, then a previous solicitor's
        int WithLines;      // parts given FAS lines, from the first
        const char* Phrase; // the part heading
        int Headings;
    } Cases[] = {
        {"no lines", false, 2, 0, "Part heading", 0},
        {"two parts, no part breaks", false, 2, 2, "Part heading", 0},
        {"part breaks, one part of two with lines", true, 2, 1, "Part heading", 1},
        {"part breaks, the previous solicitor's part with lines too", true, 2, 2, "Part heading", 2},
        {"part breaks, one part only", true, 1, 1, "Part heading", 0},
        {"part breaks, an empty heading", true, 2, 1, "", 1},
    };
    for (const Case& C : Cases) {
        Switch.On = C.PartBreak;
        // Lives for one pass of the loop, so the old phrase is back before the next case puts in
        // its own. This table takes its heading from the plan's phrases, the bolt-ons take theirs
        // from the claim's.
        TPhraseSwap Heading(ApplicationExportOptions().CasePlanEP()->PartHeading(), QString::fromLatin1(C.Phrase));
        ClearParts();
        Hearing(EventsPart(cppPreCasePlan, 1), QStringLiteral("IRH"), true, false, false);
        if (C.Parts > 1)
            Hearing(EventsPart(cppEventsPrevSol, 2), QStringLiteral("Old"), true, false, false);
        const QList<TRTFRow> Rows = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportSolicitorFAS, [&] {
            TCasePlanSchedules* S = Plan->Schedules();
            ASSERT_EQ(S->Parts()->Count(), C.Parts) << C.Name;
            for (int p = 0; p < C.Parts; ++p) {
                TCasePlanPart* Part = PlanPart(p);
                // Each part has a different nature, so that the nature the schedules are left with
                // tells which part was written last.
                Part->SetNatureOfProceedings(uint8_t(p == 0 ? cnpCare2010 : cnpPrivatelaw));
                const_cast<QStringList&>(Part->Notes()) = QStringList{QStringLiteral("Part note %1").arg(p)};
                // Removes what the feed may have put there, so that the lines counted later are
                // the test's own. It is done for parts that get no line too, before they are
                // skipped.
                Part->EventsFAS()->Clear();
                if (p >= C.WithLines)
                    continue;
                auto Line = std::make_unique<TClaim1FASSchItem>(Part, 0, Part->EventsFAS(), dtProcSteps);
                // 45 for the first part and 46 for the second, so a row printed from the wrong
                // part's line would show a different time.
                Line->SetTime(45 + p);
                Line->SetBoltOnPercentage(20);
                Line->SetBundleCost(Money("10"));
                Part->EventsFAS()->Append(std::move(Line));
            }
        });
        TCasePlanSchedules* S = Plan->Schedules();
        // The writing goes through the parts and sets the schedules' nature to that of the part in
        // hand. It ends with the last part's, even where that part has no line: with two parts it
        // is the private law one in each case.
        EXPECT_EQ(S->NatureOfProceedings(), uint8_t(C.Parts > 1 ? cnpPrivatelaw : cnpCare2010)) << C.Name;
        // Three title rows, the heads, at least 19 body rows, the totals.
        ASSERT_EQ(Rows.size(), 4 + std::max(19, C.WithLines + C.Headings) + 1) << C.Name;
        EXPECT_EQ(Rows[0].Text(), QStringLiteral("E - Solicitor Advocacy Costs under Family Advocacy Scheme"));
        EXPECT_TRUE(Rows[0].Cells[0].Top.On && !Rows[0].Cells[0].Bottom.On);
        EXPECT_EQ(Rows[1].Text(), QStringLiteral("Not Required Where No FAS Fees Claimed"));
        EXPECT_TRUE(Rows[2].Cells[0].Bottom.On && !Rows[2].Cells[0].Top.On);
        const QList<int> Edges{1360, 2150, 3170, 4190, 4990, 5950, 7140, 8110, 9070, 10090, 11220, 12190, 13040, 14440};
        EXPECT_EQ(Rows[3].Edges(), Edges);
        EXPECT_EQ(Rows[3].Texts()[1], QStringLiteral("Type of Judge HCJD/ CJL/C"));
        EXPECT_EQ(Rows[3].Texts()[13], QStringLiteral("Total (exclusive of VAT)"));
        int Headings = 0, Lines = 0;
        // Leaves out the four rows of titles and heads in front and the total at the end, five in
        // all, so that only the body is gone through.
        for (const TRTFRow& R : Rows.mid(4, Rows.size() - 5)) {
            if (R.Edges() == QList<int>{14440}) {
                ++Headings;
                EXPECT_EQ(R.Left, 366) << C.Name;
                EXPECT_TRUE(R.Cells[0].Bottom.On && !R.Cells[0].Top.On) << C.Name;
                EXPECT_EQ(R.Cells[0].VAlign, 'c');
                EXPECT_EQ(R.Text(), QString::fromLatin1(C.Phrase)) << C.Name;
                continue;
            }
            ASSERT_EQ(R.Edges(), Edges) << C.Name;
            if (R.Text().isEmpty())
                continue;
            // Each part up to WithLines has exactly one line, so the number of lines seen so far
            // is also the number of the part the next one comes from. A second line in a part
            // would break this match.
            auto* L = static_cast<TClaim1FASSchItem*>(PlanPart(Lines)->EventsFAS()->GetItem(0));
            // The first entry is taken from the row itself, so that cell is not checked here. The
            // other thirteen must be the line's own strings.
            const QStringList Want{R.Texts()[0],          L->CourtJudgeStr(),   L->HearingTypeStr(),
                                   QString::number(L->Time()), L->HearingUnitsStr(), L->RateStrEx(),
                                   L->BasicStrEx(),       L->BoltOnPercentageStr(), L->BoltOnCostStr(),
                                   L->BundleCostStr(),    L->SettlementFeeStr(), L->TravelFeeStr(),
                                   L->VatAmountStr(),     L->profitStrEx()};
            // The cells are read back with their blanks collapsed, so the line's strings, which
            // may be padded, are brought to the same form before they are compared.
            QStringList Trimmed;
            for (const QString& W : Want)
                Trimmed << W.simplified();
            EXPECT_EQ(R.Texts(), Trimmed) << C.Name;
            EXPECT_EQ(R.Cells[13].Paras[0].Align, 'c');
            ++Lines;
        }
        EXPECT_EQ(Headings, C.Headings) << C.Name;
        EXPECT_EQ(Lines, C.WithLines) << C.Name;
        // The part's note hangs on its heading. Without a heading it is not printed, and with two
        // headings the first part's note still appears only once.
        EXPECT_EQ(kr::test::RTFStructure(Rtf).Annotations.count(QStringLiteral("Part note 0")), C.Headings ? 1 : 0) << C.Name;
        const TRTFRow& Total = Rows.last();
        EXPECT_EQ(Total.Edges(), (QList<int>{10090, 12190, 13040, 14440}));
        EXPECT_EQ(Total.Texts(), (QStringList{QString(), QStringLiteral("Total"), S->EventsFASVatAmountStr().trimmed(),
                                              S->EventsFASNetAmountStr().trimmed()}));
        // The total has its frame round the last cells only. The first cell is an empty stretch
        // under the table and keeps just the line that closes the body above it.
        EXPECT_TRUE(Total.Cells[0].Top.On && !Total.Cells[0].Left.On && !Total.Cells[0].Bottom.On);
        EXPECT_TRUE(Total.Cells[2].Left.On && Total.Cells[3].Bottom.On);
    }
}

TEST_F(SingleAdvocate, BoltOnsAndTravelArePaddedToFiveAndSevenAndKeepTheirTextsVerbatim)
{
    kr::test::TPartBreakSwitch Switch;
    struct Case
    {
        const char* Name;
        bool PartBreak;
        // The two numbers are the lines of the first and of the second part. With a single part
        // the second has to be 0, as the totals below add up both.
        int BoltOns[2]; // of each of two parts
        int Travel[2];
        const char* Phrase;
        // Where a number is given it counts for each table that has any line at all. A table
        // without lines gets no heading in any case.
        int Headings; // in each table; -1: one for each part with lines
        // Only the last case gives a value of its own. It shows that one part alone has no heading
        // even with part breaks on.
        int Parts = 2;
    } Cases[] = {
        {"none", false, {0, 0}, {0, 0}, "Heading", 0},
        {"three bolt-ons, travel in the first part", false, {3, 0}, {3, 0}, "Heading", 0},
        {"six bolt-ons, seven travel lines", false, {4, 2}, {5, 2}, "Heading", 0},
        {"part breaks: a heading for each part with lines", true, {1, 2}, {0, 1}, "Heading", -1},
        {"part breaks, an empty heading", true, {1, 0}, {1, 0}, "", 1},
        {"part breaks, one part only", true, {2, 0}, {2, 0}, "Heading", 0, 1},
    };
    for (const Case& C : Cases) {
        Switch.On = C.PartBreak;
        TPhraseSwap Heading(ApplicationExportOptions().CLAIM1EP()->PartHeading(), QString::fromLatin1(C.Phrase));
        ClearParts();
        Hearing(EventsPart(cppPreCasePlan, 1), QStringLiteral("IRH"), true, false, false);
        const int Parts = C.Parts;
        if (Parts > 1)
            Hearing(EventsPart(cppPostCasePlanFuture, 2), QStringLiteral("Final"), true, false, false);
        const QList<TRTFRow> Rows = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportBoltOns, [&] {
            ASSERT_EQ(Plan->Schedules()->Parts()->Count(), Parts);
            for (int p = 0; p < Parts; ++p) {
                TCasePlanPart* Part = PlanPart(p);
                Part->SetNatureOfProceedings(uint8_t(p == 0 ? cnpCare2010 : cnpPrivatelaw));
                // Fills both lists of the part in the same way, each from its own count. They are
                // cleared first, so nothing from the feed is left among the lines counted later.
                for (auto [List, Count] : {std::pair{Part->EventsBoltOns(), C.BoltOns[p]},
                                           std::pair{Part->EventsTravelBoltOns(), C.Travel[p]}}) {
                    List->Clear();
                    for (int i = 0; i < Count; ++i) {
                        auto Line = std::make_unique<TClaim1BoltOnSchItem>(Part, 0, List, dtProcSteps);
                        Line->SetDescription(Braces + QString::number(p));
                        Line->SetTravelDistance(Braces + QStringLiteral(" miles"));
                        List->Append(std::move(Line));
                    }
                }
            }
        });
        // Left at the last part's by the travel table's walk.
        EXPECT_EQ(Plan->Schedules()->NatureOfProceedings(), uint8_t(Parts > 1 ? cnpPrivatelaw : cnpCare2010)) << C.Name;
        const int BoltOns = C.BoltOns[0] + C.BoltOns[1], Travel = C.Travel[0] + C.Travel[1];
        // Works out the headings for one table. With -1 it counts the parts that have lines: {1,
        // 2} gives two headings for the bolt-ons and {0, 1} gives one for the travel. The
        // parameter is a reference to an array of two, so another length would not compile.
        auto Headed = [&](const int (&Counts)[2]) {
            return C.Headings >= 0 ? (Counts[0] || Counts[1] ? C.Headings : 0) : int(Counts[0] > 0) + int(Counts[1] > 0);
        };
        const int BoltOnHeadings = Headed(C.BoltOns), TravelHeadings = Headed(C.Travel);
        // The minimum of five and of seven counts lines only, and headings come on top of it.
        // Without any lines that makes 3 + 5 + 3 + 1 + 7 = 19 rows. With {1, 2} and {0, 1} under
        // part breaks it makes 3 + 2 + 5 + 3 + 1 + 1 + 7 = 22.
        ASSERT_EQ(Rows.size(), 3 + BoltOnHeadings + std::max(5, BoltOns) + 3 + 1 + TravelHeadings + std::max(7, Travel))
            << C.Name;
        EXPECT_EQ(Rows[0].Text(), QStringLiteral("Bolt on Payments"));
        EXPECT_EQ(Rows[2].Edges(), (QList<int>{2260, 9500}));
        EXPECT_EQ(Rows[2].Texts()[1], QStringLiteral("Bolt on claimed (please insert relevant numbers)"));
        // The index of the column heads of the travel table. Three title rows stand before them,
        // the middle one with the text. Without any lines it is 3 + 5 + 3 = 11, and the titles are
        // rows 8 to 10.
        const int TravelHead = 3 + BoltOnHeadings + std::max(5, BoltOns) + 3;
        EXPECT_EQ(Rows[TravelHead - 2].Text(), QStringLiteral("Exceptional travel bolt-on"));
        EXPECT_EQ(Rows[TravelHead].Edges(), (QList<int>{2260, 4870, 13600}));
        EXPECT_EQ(Rows[TravelHead].Texts(), (QStringList{QStringLiteral("Date"), QStringLiteral("Distance"),
                                                         QStringLiteral("Reasons for claim")}));
        int Blank = 0, Lines = 0, Headings = 0;
        for (int i = 3; i < Rows.size(); ++i) {
            // Passes over the three titles and the column heads of the travel table, which stand
            // between the two bodies and would be taken for headings or lines.
            if (i >= TravelHead - 3 && i <= TravelHead)
                continue;
            const TRTFRow& R = Rows[i];
            const bool InTravel = i > TravelHead;
            if (R.Cells.size() == 1) {
                EXPECT_EQ(R.Edges(), QList<int>{InTravel ? 13600 : 9500}) << C.Name;
                EXPECT_EQ(R.Text(), QString::fromLatin1(C.Phrase)) << C.Name;
                ++Headings;
                continue;
            }
            EXPECT_EQ(R.Cells[0].Paras[0].Align, 'c');
            if (R.Text().isEmpty()) {
                // One blank in each cell.
                EXPECT_EQ(R.Cells[1].Paras[0].Text(), QStringLiteral(" ")) << C.Name;
                ++Blank;
                continue;
            }
            ++Lines;
            // The second column holds the description in the first table and the distance in the
            // travel table, where the description moves to the third. The braces and the backslash
            // must come back unchanged in both.
            EXPECT_TRUE(R.Texts()[1].startsWith(InTravel ? Braces + QStringLiteral(" miles") : Braces)) << C.Name;
            if (InTravel)
                EXPECT_TRUE(R.Texts()[2].startsWith(Braces)) << C.Name;
        }
        EXPECT_EQ(Lines, BoltOns + Travel) << C.Name;
        EXPECT_EQ(Headings, BoltOnHeadings + TravelHeadings) << C.Name;
        EXPECT_EQ(Blank, std::max(0, 5 - BoltOns) + std::max(0, 7 - Travel)) << C.Name;
    }
}

// ---- F -----------------------------------------------------------------------------------------------


TEST_F(SingleAdvocate, EscapedWorkGroupsByEventUnderOneEventCellWithBlankRowsBetweenGroups)
{
    // Made once, outside the loop, because the cases clear only the escaped lines and not the
    // bill's parts. Its note reaches a line only where a case asks for it.
    TProceduralStep* Noted = Hearing(EventsPart(cppPreCasePlan, 1), QStringLiteral("Appeal"), true, false, false);
    Noted->Notes()->AddNote(QStringLiteral("Event note"), false);
    struct Line
    {
        const char* Event;
        bool Notes;
    };
    struct Case
    {
        const char* Name;
        std::vector<Line> Lines;
        // Neighbouring lines of the same event form a group, and only the group's first row names
        // the event.
        QStringList EventCells; // of each line's row ("" for an empty cell)
        // Without lines the table has 21 blank rows. As soon as it has one there is no padding,
        // and a blank row only sets a group apart from the one before. A group that starts at the
        // last line gets none above it.
        int Blanks;
        int Annotations;
    } Cases[] = {
        {"none", {}, {}, 21, 0},
        {"one event, three lines", {{"Hearing", false}, {"Hearing", false}, {"Hearing", false}},
         {"Hearing", "", ""}, 0, 0},
        {"one event with notes, two lines", {{"Appeal", true}, {"Appeal", true}}, {"Appeal", ""}, 0, 1},
        {"two events of two lines", {{"Hearing", false}, {"Hearing", false}, {"Appeal", false}, {"Appeal", false}},
         {"Hearing", "", "Appeal", ""}, 1, 0},
        {"a new event at the last line", {{"Hearing", false}, {"Appeal", false}}, {"Hearing", "Appeal"}, 0, 0},
    };
    for (const Case& C : Cases) {
        const QList<TRTFRow> Rows = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportEscapedCosts, [&] {
            // The plan keeps its escaped lines from one case to the next, so each case starts by
            // emptying them. The hearing count is fixed at 3 to be found again in the last row.
            Plan->Schedules()->EscapedPart()->Items()->Clear();
            Plan->Schedules()->EscapedPart()->SetHearingCount(3);
            int n = 0;
            for (const Line& L : C.Lines) {
                TCasePlanSchItem* Item = EscapedLine(QString::fromLatin1(L.Event),
                                                     QStringLiteral("Work %1").arg(++n), cpmCosts);
                Item->SetHeader(QStringLiteral("Head %1").arg(n));
                if (L.Notes) {
                    // Switches the notes on just while the notes are added to the line, and ends
                    // with this block.
                    TNotesOn NotesOn;
                    Item->AddEventNotes(Noted);
                }
            }
        });
        ASSERT_GE(Rows.size(), 4 + 2) << C.Name;
        EXPECT_EQ(Rows[0].Text(),
                  QStringLiteral("F. Costs that have escaped CCFS, for example appeal work (exclusive of VAT)."));
        EXPECT_EQ(Rows[1].Edges(), (QList<int>{2270, 5100, 9350, 15760}));
        // The column from 11900 to 15760 is one cell here and splits into rates, enhancement and
        // total in the row below. The columns before it run through both rows as merged cells.
        EXPECT_EQ(Rows[2].Edges(), (QList<int>{5100, 7080, 9350, 11900, 15760}));
        EXPECT_EQ(Rows[2].Cells[1].VMerge, 'f');
        EXPECT_EQ(Rows[3].Edges(), (QList<int>{5100, 7080, 9350, 11900, 13000, 13740, 15760}));
        EXPECT_EQ(Rows[3].Cells[3].VMerge, 'm');
        EXPECT_EQ(Rows[3].Texts().mid(4), (QStringList{QStringLiteral("Rates"), QStringLiteral("Enh (%)"),
                                                       QStringLiteral("Total")}));
        // Takes off the four head rows in front and the two rows at the end, the spacer and the
        // count of hearings.
        const QList<TRTFRow> Body = Rows.mid(4, Rows.size() - 6);
        QStringList EventCells;
        int Blanks = 0;
        for (int i = 0; i < Body.size(); ++i) {
            const TRTFRow& R = Body[i];
            ASSERT_EQ(R.Edges(), (QList<int>{2270, 5100, 7080, 9350, 11900, 13000, 13740, 15760})) << C.Name;
            for (const auto& Cell : R.Cells) {
                EXPECT_TRUE(Cell.Left.On && Cell.Right.On && !Cell.Top.On) << C.Name << ", row " << i;
                // The sides are drawn on each row and the bottom only on the last, so the body
                // looks like one tall box per column. A line between two rows would suggest
                // separate entries within an event.
                EXPECT_EQ(Cell.Bottom.On, i == Body.size() - 1) << C.Name << ", row " << i;
            }
            EXPECT_EQ(R.Cells[0].VAlign, 't');
            EXPECT_EQ(R.Cells[1].VAlign, 'b');
            if (R.Text().isEmpty()) {
                ++Blanks;
                continue;
            }
            EventCells << R.Cells[0].Text();
            // The header stands above the work of a group's first line only.
            EXPECT_EQ(R.Cells[1].Text().startsWith(u"Head"), !R.Cells[0].Text().isEmpty()) << C.Name;
        }
        EXPECT_EQ(EventCells, C.EventCells) << C.Name;
        EXPECT_EQ(Blanks, C.Blanks) << C.Name;
        // The note belongs to the group. Both lines of the event carry it, yet it is printed once.
        EXPECT_EQ(kr::test::RTFStructure(Rtf).Annotations.count(QStringLiteral("Event note")), C.Annotations) << C.Name;
        // The spacer and the count of hearings.
        EXPECT_EQ(Rows[Rows.size() - 2].Edges(), QList<int>{15760});
        EXPECT_FALSE(Rows[Rows.size() - 2].Cells[0].Left.On);
        const TRTFRow& Count = Rows.last();
        EXPECT_EQ(Count.Edges(), (QList<int>{3270, 5100, 15760}));
        EXPECT_EQ(Count.Texts(), (QStringList{QStringLiteral("Number of Hearings + Advocates' Meetings"),
                                              QStringLiteral("3"), QString()}));
        EXPECT_EQ(Count.Cells[1].VAlign, 'c');
        EXPECT_EQ(Count.Cells[1].Paras[0].Align, 'c');
        EXPECT_TRUE(Count.Cells[2].Left.On && !Count.Cells[2].Top.On && !Count.Cells[2].Right.On);
    }
}

// A page must not begin with the count of hearings alone. The last two lines, or the only one
// there is, stay with the spacer and the count in a table of their own, marked to be kept
// together.
TEST_F(SingleAdvocate, TheLastEscapedLinesKeepWithTheNumberOfHearings)
{
    struct Case
    {
        int Lines;
        QStringList Kept; // the rows of the kept block
    } Cases[] = {
        {1, {"Hearing Work 1", "", "Number of Hearings + Advocates' Meetings 3"}},
        {5, {"Work 4", "Work 5", "", "Number of Hearings + Advocates' Meetings 3"}},
    };
    for (const Case& C : Cases) {
        // The rows returned are not needed. What matters is the text left in Rtf, from which the
        // kept block is read.
        RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportEscapedCosts, [&] {
            Plan->Schedules()->EscapedPart()->Items()->Clear();
            Plan->Schedules()->EscapedPart()->SetHearingCount(3);
            for (int n = 1; n <= C.Lines; ++n)
                EscapedLine(QStringLiteral("Hearing"), QStringLiteral("Work %1").arg(n), cpmCosts);
        });
        const kr::test::TRTFKeptBlock Block = kr::test::KeptBlockFrom(kr::test::RTFStructure(Rtf), C.Kept.first());
        EXPECT_TRUE(Block.OwnTable) << C.Lines;
        EXPECT_EQ(Block.Rows, C.Kept) << C.Lines;
    }
}

// The kind of work decides which of the six cells behind the event and the work are filled. Each
// line is compared with its own strings, and the event, header, category and description hold
// braces and backslashes that must come back as typed.
TEST_F(SingleAdvocate, EscapedLinesFillTheirCellsByKindOfWorkAndPrintCaseTextsVerbatim)
{
    AddPart(cppPreCasePlan, 1);
    // A fixed text in place of the date phrase, so the expected cell can be written down without
    // knowing a real date.
    TPhraseSwap Date(ApplicationExportOptions().CasePlanEP()->Date(), QStringLiteral("<DATE>"));
    struct Case
    {
        const char* Name;
        TExportWorkType Work;
        TCasePlanMiscType Kind;
        int Minutes;
        const char* Rate;    // with the time, the profit
        const char* Counsel; // amounts
        const char* Disb;
        const char* Percentage;
        bool FAS;
        // The cells filled: solicitor time, counsel time, disbursements,
        // rates, enhancement, total (S: the line's own text, - empty).
        const char* Filled;
    } Cases[] = {
        {"profit", ewtProfit, cpmProc, 90, "120", nullptr, nullptr, nullptr, false, "S--SSS"},
        {"profit under the scheme without time", ewtProfit, cpmProc, 0, nullptr, nullptr, nullptr, nullptr, true,
         "------"},
        {"counsel's attendance", ewtCounselAtts, cpmProc, 60, nullptr, "300", nullptr, nullptr, false, "-S-S-S"},
        {"counsel's attendance without time", ewtCounselAtts, cpmProc, 0, nullptr, "300", nullptr, nullptr, false,
         "---S-S"},
        {"counsel's fee", ewtCounselDisb, cpmProc, 0, nullptr, "250", nullptr, nullptr, false, "--SS--"},
        {"expert at 50%", ewtExpert, cpmProc, 0, nullptr, nullptr, "500", "50", false, "--S---"},
        {"disbursement at 100%", ewtDisb, cpmCosts, 0, nullptr, nullptr, "40", "100", false, "--S---"},
    };
    auto T = Form();
    T->Only = [](TTestSingleAdvocate& F, TCasePlan* Doc) { F.ExportEscapedCosts(Doc); };
    // The lines are added between the feed and the writing, as in RowsOf. The pointers are kept
    // because the expected strings are taken from the lines after the writing.
    Feed(*T);
    QList<TCasePlanSchItem*> Lines;
    int n = 0;
    for (const Case& C : Cases) {
        // Each line an event of its own, dated.
        TCasePlanSchItem* L = EscapedLine(Braces + QString::number(n++), Braces, C.Kind, C.Work);
        // The counter has already moved on, so the first line has event 0 and header 1. The check
        // below allows for it with i + 1. As each event differs, each line starts a group and
        // shows its header.
        L->SetHeader(QStringLiteral("Head {h} \\ %1").arg(n));
        L->SetCategoryName(QStringLiteral("Cat {c} \\"));
        L->SetIsFAS(C.FAS);
        L->SetTime(C.Minutes);
        if (C.Rate)
            L->SetRate(Money(C.Rate));
        if (C.Counsel)
            L->SetCounsel(Money(C.Counsel));
        if (C.Work == ewtExpert)
            L->SetExpert(Money(C.Disb));
        if (C.Work == ewtDisb)
            L->SetDisbursement(Money(C.Disb));
        // The original amount is set together with the percentage, so that the note on a part
        // claim has both to work with.
        if (C.Percentage) {
            L->SetOriginalDisbursement(Money(C.Disb));
            L->SetPercentage(Money(C.Percentage));
        }
        // Comes after all the values are set, as the line's figures are worked out from them.
        L->Calculate();
        Lines << L;
    }
    const TRTFDocument Doc = Write(*T);
    ExpectSoundRtf();
    const QList<TRTFRow> Rows = Doc.Rows();
    for (int i = 0; i < Lines.size(); ++i) {
        const Case& C = Cases[i];
        TCasePlanSchItem* L = Lines[i];
        const TRTFRow* R = RowWith(Rows, Braces + QString::number(i));
        ASSERT_NE(R, nullptr) << C.Name;
        // The date only for a procedural step's line.
        EXPECT_EQ(R->Cells[0].Text(), (C.Kind == cpmProc ? QStringLiteral("<DATE> - ") : QString()) + Braces
                                          + QString::number(i))
            << C.Name;
        EXPECT_EQ(R->Cells[1].Text(), QStringLiteral("Head {h} \\ %1 Cat {c} \\ ").arg(i + 1).simplified() + u' ' + Braces)
            << C.Name;
        const QString Disb = C.Work == ewtCounselDisb ? L->CounselStrEx()
                             : C.Work == ewtExpert    ? L->ExpertStrEx()
                             : C.Work == ewtDisb      ? L->DisbursementStrEx()
                                                      : QString();
        // One string for each of the six cells. Both time cells have the same one, as the case
        // says which of the two is filled, and the total is the profit or, where there is none,
        // counsel's amount.
        const QString Own[6] = {L->TimeStrEx(), L->TimeStrEx(), Disb + kr::eventplan::PartClaimNote(*L),
                                L->RateStrEx(), L->EnhRateStrEx(),
                                L->HasProfit() ? L->profitStrEx() : L->CounselStrEx()};
        for (int c = 0; c < 6; ++c) {
            // For "-S-S-S" the cells 3, 5 and 7 of the row are filled: counsel's time, the rate
            // and the total. A dash requires the cell to be empty, so a value in the wrong column
            // fails as well as a missing one.
            const QString Want = C.Filled[c] == 'S' ? Own[c].simplified() : QString();
            EXPECT_EQ(R->Cells[2 + c].Text(), Want) << C.Name << ", cell " << 2 + c;
            if (!Want.isEmpty())
                EXPECT_EQ(R->Cells[2 + c].Paras[0].Align, 'r') << C.Name;
        }
        // A disbursement claimed at 50% prints the share and the full amount, one claimed at 100%
        // prints the amount alone. The comparison through QByteArray is one of characters, where
        // comparing the two pointers would not be.
        if (C.Percentage)
            EXPECT_EQ(R->Cells[4].Text().contains(u"% of "), QByteArray(C.Percentage) != "100") << C.Name;
    }
}

// With an empty date phrase the dash between date and event must go too, or the cell would start
// with it. Of the two lines without a description only the procedural one falls back on the phrase
// for an unnamed fee.
TEST_F(SingleAdvocate, AProceduralLineWithAnEmptyDateShowsItsEventAloneAndAnUnnamedLineItsKindOfWork)
{
    AddPart(cppPreCasePlan, 1);
    TPhraseSwap Date(ApplicationExportOptions().CasePlanEP()->Date(), QString());
    TPhraseSwap Unnamed(ApplicationExportOptions().CasePlanEP()->UnidentifiedCounselFee(), QStringLiteral("<UNNAMED>"));
    const QList<TRTFRow> Rows = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportEscapedCosts, [&] {
        // Both lines have the same kind of work and the same amount and differ in the kind of line
        // only, so that alone explains why one shows the phrase and the other does not.
        for (auto [Event, Kind] : {std::pair{"Appeal", cpmProc}, std::pair{"Letters", cpmCosts}}) {
            TCasePlanSchItem* L = EscapedLine(QString::fromLatin1(Event), QString(), Kind, ewtCounselDisb);
            L->SetCounsel(Money("250"));
        }
    });
    const TRTFRow* Appeal = RowWith(Rows, QStringLiteral("Appeal"));
    ASSERT_NE(Appeal, nullptr);
    EXPECT_EQ(Appeal->Cells[0].Text(), QStringLiteral("Appeal"));
    EXPECT_TRUE(Appeal->Cells[1].Text().endsWith(u"<UNNAMED>")) << Appeal->Cells[1].Text().toStdString();
    const TRTFRow* Letters = RowWith(Rows, QStringLiteral("Letters"));
    ASSERT_NE(Letters, nullptr);
    EXPECT_FALSE(Letters->Cells[1].Text().contains(u"<UNNAMED>"));
}

// ---- H -----------------------------------------------------------------------------------------------

TEST_F(SingleAdvocate, FormHHasASheetForEachPreviousFirmOrOneBlankThenThePreviousFirmsTotal)
{
    struct Case
    {
        const char* Name;
        int Firms;
        bool FAS, Events;
        const char* Ticked; // the counsel box ticked, or null
        // Covers less than the five rows a sheet always has and, with six, more than them.
        int Hearings;       // of the first firm
    } Cases[] = {
        {"no previous firm", 0, false, false, nullptr, 0},
        {"two firms, counsel under the scheme", 2, true, false, "PrCsSolFAS", 1},
        {"two firms, counsel by events", 2, false, true, "PrevCslEvents", 6},
        {"one firm, counsel both ways", 1, true, true, "PrevCslBoth", 2},
        {"one firm, counsel neither way", 1, false, false, nullptr, 3},
    };
    for (const Case& C : Cases) {
        ClearParts();
        // A current part with hearings never makes a sheet.
        Hearing(EventsPart(cppPreCasePlan, 1), QStringLiteral("Current"), true, false, true);
        for (int f = 0; f < C.Firms; ++f) {
            TPart* Old = EventsPart(cppEventsPrevSol, 2 + f);
            // Only the first firm has the case's number of hearings, the second has one. The flags
            // go round in threes: hearing 0 has both advocates, hearing 1 counsel alone and
            // hearing 2 the solicitor alone, which is the order of Who below.
            for (int h = 0; h < (f == 0 ? C.Hearings : 1); ++h)
                Hearing(Old, f == 0 ? Braces + QString::number(h) : QStringLiteral("Second firm's hearing"),
                        h % 3 != 1, false, h % 3 != 2);
        }
        const QList<TRTFRow> Rows = RowsOf(&TCasePlanEventsSingleAdvocatev1Template::ExportPreviousSolicitors, [&] {
            int Sheet = 0;
            for (int p = 0; p < Plan->Schedules()->Parts()->Count(); ++p) {
                TCasePlanPart* Part = PlanPart(p);
                // Keeps the current part out of the count. The firms are then named in the order
                // of the plan's parts, the first with braces and a backslash in its name.
                if (Part->PartType() != cptPrevSol)
                    continue;
                Part->SetDescription(Sheet++ == 0 ? Braces : QStringLiteral("Second Firm"));
                Part->SetPrevSolCounselFAS(C.FAS);
                Part->SetPrevSolCounselEvents(C.Events);
                // Set for each firm, so the fixed fee box is ticked on each sheet of a firm. On
                // the blank sheet it stays empty.
                Part->SetPrevSolFixedFee(true);
            }
            ASSERT_EQ(Sheet, C.Firms);
        });
        const TRTFDocument Doc = kr::test::RTFStructure(Rtf);
        // Without a previous firm the form still has one sheet, left blank, so the row counts and
        // box counts below never work with nought.
        const int Sheets = std::max(1, C.Firms);
        const int FirstHearings = std::max(5, C.Hearings);
        const int Size = 9;
        // Two opening rows, nine fixed rows and at least five hearing rows a sheet, and three
        // closing rows. No firm gives 2 + 9 + 5 + 3 = 19. Two firms, the first with six hearings,
        // give 2 + 18 + 6 + 5 + 3 = 34.
        ASSERT_EQ(Rows.size(), 2 + Sheets * Size + FirstHearings + (Sheets - 1) * 5 + 3) << C.Name;
        EXPECT_EQ(Rows[0].Text(), QStringLiteral("FORM H. Costs of previously instructed solicitors Not required "
                                                 "where no previous firm instructed"));
        EXPECT_TRUE(Rows[1].Cells[0].Top.On && Rows[1].Cells[0].Bottom.On && !Rows[1].Cells[0].Left.On);
        // The first sheet.
        const TRTFRow& Firm = Rows[2];
        EXPECT_EQ(Firm.Edges(), (QList<int>{7390, 8690, 10000}));
        // The blank at the end of the label is removed, because without a firm's name nothing
        // follows it and the cell is read back without it.
        EXPECT_EQ(Firm.Texts(), (QStringList{QStringLiteral("Firm instructed: ") + (C.Firms ? Braces : QString()),
                                             QStringLiteral("Total"), QStringLiteral("VAT")})
                                    .replaceInStrings(QRegularExpression(QStringLiteral(" $")), QString()));
        EXPECT_EQ(Rows[3].Edges(), (QList<int>{1300, 3260, 4960, 7390, 8690, 10000}));
        EXPECT_TRUE(Rows[3].Cells[0].Left.On && Rows[3].Cells[0].Top.On && !Rows[3].Cells[0].Right.On);
        EXPECT_TRUE(!Rows[3].Cells[1].Left.On && Rows[3].Cells[1].Top.On);
        EXPECT_EQ(Rows[4].Texts().value(0), QStringLiteral("Tick as appropriate"));
        EXPECT_TRUE(Rows[4].Cells[0].Bottom.On && !Rows[4].Cells[0].Top.On);
        EXPECT_EQ(Rows[6].Edges(), (QList<int>{1300, 2570, 3910, 7390, 8690, 10000}));
        // Stays null when there is no previous firm, which is also what tells the checks below to
        // expect a sheet without amounts.
        TCasePlanPart* First = nullptr;
        for (int p = 0; p < Plan->Schedules()->Parts()->Count() && !First; ++p)
            if (PlanPart(p)->PartType() == cptPrevSol)
                First = PlanPart(p);
        // Gathers the four pairs of net and VAT from rows that are cut differently: they stand in
        // cells 4 and 5 where the row has six cells, and in cells 1 and 2 under a merged label.
        const QStringList Amounts{Rows[3].Texts()[4], Rows[3].Texts()[5], Rows[5].Texts()[1], Rows[5].Texts()[2],
                                Rows[6].Texts()[4], Rows[6].Texts()[5], Rows[8].Texts()[1], Rows[8].Texts()[2]};
        if (First)
            EXPECT_EQ(Amounts, (QStringList{First->PrevSolProfitStr(), First->PrevSolVatProfitStr(),
                                          First->PrevSolDisbsStr(), First->PrevSolVatDisbsStr(),
                                          First->PrevSolCounselStr(), First->PrevSolVatCounselStr(),
                                          First->PrevSolTotalStr(), First->PrevSolVatTotalStr()})
                                 .replaceInStrings(QRegularExpression(QStringLiteral("^\\s+|\\s+$")), QString()))
                << C.Name;
        else
            EXPECT_EQ(Amounts.join(QString()), QString()) << C.Name;
        EXPECT_EQ(Rows[9].Text(), QStringLiteral("Hearings, Advocates' Meetings and Conferences with Counsel"));
        EXPECT_EQ(Rows[10].Edges(), (QList<int>{1800, 6850, 10000}));
        // The nine fixed rows of the first sheet are rows 2 to 10, so its hearings start at row
        // 11. Those beyond the firm's own hearings are blank but keep the same three columns.
        for (int h = 0; h < FirstHearings; ++h) {
            const TRTFRow& R = Rows[11 + h];
            ASSERT_EQ(R.Edges(), (QList<int>{1800, 6850, 10000})) << C.Name;
            if (h >= C.Hearings) {
                EXPECT_TRUE(R.Text().isEmpty()) << C.Name << ", row " << h;
                continue;
            }
            EXPECT_EQ(R.Texts()[1], Braces + QString::number(h)) << C.Name;
            const char* Who[] = {"Both", "Counsel", "Solicitor"};
            EXPECT_EQ(R.Texts()[2], QString::fromLatin1(Who[h % 3])) << C.Name;
        }
        // Each sheet's boxes carry the same names.
        for (const char* Box : {"PrevSolProfit", "PrevSolFF", "PrevSolEvents", "PrCsSolFAS", "PrevCslEvents", "PrevCslBoth"}) {
            int Count = 0;
            for (const auto& F : Doc.FormFields)
                if (F.Name == QString::fromLatin1(Box)) {
                    ++Count;
                    // Of the three counsel boxes at most one is ticked. Counsel paid both ways
                    // ticks the box for both and leaves the single ones empty, and neither way
                    // ticks none.
                    const bool Want = C.Firms && (QByteArray(Box) == "PrevSolFF" || (C.Ticked && QByteArray(C.Ticked) == Box));
                    EXPECT_EQ(F.Checked, Want) << C.Name << ", " << Box;
                }
            // One box of each name on each sheet, the blank one included. The names repeat, so
            // looking up a field by its name alone would not tell which sheet it belongs to.
            EXPECT_EQ(Count, Sheets) << C.Name << ", " << Box;
        }
        if (C.Firms == 2)
            EXPECT_NE(RowWith(Rows, QStringLiteral("Firm instructed: Second Firm")), nullptr) << C.Name;
        EXPECT_EQ(RowWith(Rows, QStringLiteral("Current")), nullptr) << C.Name;
        // The closing total.
        const TCasePlanSchedules* S = Plan->Schedules();
        EXPECT_EQ(Rows[Rows.size() - 3].Edges(), QList<int>{8690});
        EXPECT_EQ(Rows[Rows.size() - 2].Texts(), (QStringList{QStringLiteral("Total Previous Firms' Costs"),
                                                              QStringLiteral("Total"), QStringLiteral("VAT")}));
        // The total over all previous firms comes from the schedules, and the row is written even
        // when there was no firm.
        EXPECT_EQ(Rows.last().Texts(), (QStringList{QString(), S->PrevSolEventsAmountStr().trimmed(),
                                                    S->PrevSolEventsVatAmountStr().trimmed()}));
        EXPECT_TRUE(Rows.last().Cells[0].Bottom.On && !Rows.last().Cells[0].Top.On);
        EXPECT_EQ(Rows.last().Cells[1].Paras[0].Align, 'r');
    }
}

} // namespace

// The two-counsel events case plans, the special cases unit's (v3.1) and
// the care case fee scheme's (v2): what each installs and marks, the order
// of the document, sections A to J and the notes, and every text of the
// case that reaches the page read back verbatim.

#include "legalaid/eventplans/tests/eventplancase.h"

#include "core/casefile/file.h"
#include "legalaid/caseplans/caseplanwording.h"
#include "legalaid/eventplans/caseplaneventsscuv31template.h"
#include "legalaid/eventplans/caseplaneventstwocounselv2template.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace {

using kr::test::RowWith;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

// Picks the template under test. Apart from the tests that name one form, each test runs its body
// for both and keeps the differing wording in conditions on this value.
enum TForm { SCU, TwoCounsel };
const TForm Forms[] = {SCU, TwoCounsel};
const char* FormName(TForm F) { return F == SCU ? "SCU v3.1" : "two counsel v2"; }

// Fixture for both forms. The plan lives as long as one test, so parts, uplifts and descriptions
// set in one turn of a loop are still there in the next. A test that builds its parts inside a
// loop therefore calls ClearParts() first.
struct EventsCasePlans : kr::test::EventPlanCase
{
    // Hands the caller a newly made template on each call, so no template state passes from one
    // turn of a loop to the next. The plan the templates read is shared.
    std::unique_ptr<TExportingTemplate> Form(TForm F)
    {
        if (F == SCU)
            return MakeTemplate<TCasePlanEventsSCUv31Template>();
        return MakeTemplate<TCasePlanEventsTwoCounselv2Template>();
    }
    // A past part with a hearing of all three advocates and a future part
    // with a final hearing of the solicitor and the junior.
    void TwoParts()
    {
        // The three flags of Hearing() stand for the solicitor, the leader and the junior, in that
        // order. The past part fills the "Actual" columns of section F and the future part the
        // "Anticipated" ones, so the two hearings together reach both kinds. The parts are added
        // to those already in the plan.
        TPart* Past = EventsPart(cppPreCasePlan, 1);
        Hearing(Past, QStringLiteral("IRH"), true, true, true);
        TPart* Ahead = EventsPart(cppPostCasePlanFuture, 2);
        Hearing(Ahead, QStringLiteral("Final"), true, false, true, "12/9/2019");
    }
    // Finds a row whose label is the whole of Text, where a search for contained text could stop
    // at a longer label. The result points into Rows, so the list must be a named one that
    // outlives the pointer. Gives null when no row matches.
    static const TRTFRow* RowLabelled(const QList<TRTFRow>& Rows, const QString& Text)
    {
        for (const TRTFRow& R : Rows)
            if (Label(R) == Text)
                return &R;
        return nullptr;
    }
};

TEST_F(EventsCasePlans, BothFormsAreMadeByNameAsChildrenOfTheCasePlanBase)
{
    // The classes are registered before the first CreateTemplate(), which is given nothing but the
    // class's name and the arguments.
    kr::RegisterEventPlanClasses();
    for (TForm F : Forms) {
        const QString Class = F == SCU ? QStringLiteral("TCasePlanEventsSCUv31Template")
                                       : QStringLiteral("TCasePlanEventsTwoCounselv2Template");
        TExportingTemplateArgs Args;
        Args.TemplateName = QStringLiteral("Plan");
        Args.Group = QStringLiteral("Legal Aid Case Plans");
        Args.Location = Dir.path();
        auto Made = kr::CreateTemplate(Class, Args);
        ASSERT_NE(Made, nullptr) << FormName(F);
        EXPECT_EQ(Made->ClassName(), Class);
        // Compares the address of the class record, so the case plan template must be the direct
        // parent. A class put in between would fail here even though it still descended from the
        // same base.
        EXPECT_EQ(Made->ClassType().Base, &TCasePlanTemplate::StaticClass()) << FormName(F);
    }
}

TEST_F(EventsCasePlans, TheDocumentIsOnePortraitSectionInItsOrder)
{
    struct Case
    {
        bool GraduatedCounsel;
    } Cases[] = {{false}, {true}};
    for (TForm F : Forms) {
        for (const Case& C : Cases) {
            // Four turns share one plan. Without the clearing, the second would hold two IRH
            // hearings, and the counsel fee of one turn would carry over into the next form's turn
            // without one.
            ClearParts();
            TPart* P = EventsPart(cppPreCasePlan, 1);
            TProceduralStep* St = Hearing(P, QStringLiteral("IRH"), true, true, true);
            // The step's flag and a fee for counsel together bring in Form J. The check of
            // HasCounselFGFEvents() below shows that the schedules saw them, apart from what the
            // page prints.
            if (C.GraduatedCounsel) {
                St->SetCounselFGF(true);
                Disb(St, QStringLiteral("Brief"), "250", "50", 0);
            }
            auto T = Form(F);
            const TRTFDocument Doc = Export(*T);
            const std::string Where = std::string(FormName(F)) + (C.GraduatedCounsel ? ", FGF" : "");
            ExpectSound(Doc, Where);
            const auto& S = Doc.Sections[0];
            EXPECT_EQ(S.PaperWidth, 11907) << Where;
            EXPECT_EQ(S.PaperHeight, 16834) << Where;
            EXPECT_EQ(S.LeftMargin, 720) << Where;
            EXPECT_EQ(S.RightMargin, 720) << Where;
            EXPECT_EQ(S.TopMargin, 1134) << Where;
            EXPECT_EQ(S.BottomMargin, 1134) << Where;
            EXPECT_FALSE(S.Landscape) << Where;
            EXPECT_EQ(Plan->Schedules()->HasCounselFGFEvents(), C.GraduatedCounsel) << Where;
            // The headings as each form prints them. The SCU form is searched for the funding code
            // heading without its letter, and G has no blank after its full stop in either form.
            QStringList InOrder{"Public Law Children Act", "CASE INFORMATION", "A. Brief Summary of Case",
                                "B. Objectives", "C. Case Analysis", F == SCU ? "Funding Code Assessment"
                                                                             : "D. Funding Code Assessment",
                                "E. Case Theory", "F. Chronological Schedule of Events", "G.Disbursements",
                                "H. Costs Summary", "I. Case Management Information"};
            if (C.GraduatedCounsel)
                InOrder << "THIS PAGE HAS INTENTIONALLY BEEN LEFT BLANK" << "FORM J.";
            InOrder << "Notes on completion";
            // Each search starts just after the start of the last heading found, so a heading that
            // is present but too early counts as missing. A hit at 120 makes the next search start
            // at 121. A miss leaves the position alone, so the headings after it are still
            // checked.
            qsizetype At = 0;
            for (const QString& Part : InOrder) {
                const qsizetype Found = Doc.Text.indexOf(Part, At);
                EXPECT_GE(Found, 0) << Where << ": " << Part.toStdString();
                if (Found >= 0)
                    At = Found + 1;
            }
            // The loop above looks for Form J only when it is due. This line also proves that it
            // stays away when the step has no graduated fee.
            EXPECT_EQ(Doc.Text.contains(QStringLiteral("FORM J.")), C.GraduatedCounsel) << Where;
            // F, G, H with I, the blank page and J, the notes.
            EXPECT_EQ(Doc.PageBreaks, C.GraduatedCounsel ? 6 : 4) << Where;
        }
    }
}

TEST_F(EventsCasePlans, TheTitleBlockAndEveryTextOfTheCaseReadVerbatim)
{
    // Braces and the backslash are RTF's own control characters. Printed without escaping, the
    // braces would open and close a group and "\b" would be read as the switch to bold, so the
    // text read back would differ from what was typed.
    const QString Odd = QStringLiteral("{a} \\b");
    // The file's name reaches the footer, so it carries braces too. The footer is expected to end
    // in "Smith {v2})", without the extension.
    Cur.MyFile()->SetFilename(Dir.filePath(QStringLiteral("Smith {v2}.kvl")));
    Plan->SetCasePlanVersion(QStringLiteral("v{1}\\"));
    Plan->SetSolicitorEventsDescription(QStringLiteral("Sol ") + Odd);
    Plan->SetJuniorCounselEventsDescription(QStringLiteral("Jun ") + Odd);
    Plan->SetLeadingCounselEventsDescription(QStringLiteral("Lead ") + Odd);
    // The band's description is kept apart from the solicitor's because the forms label section H
    // from different ones: the SCU form from the band, the two-counsel form from the solicitor's
    // description.
    Plan->SolicitorEventRate(0)->SetDescription(QStringLiteral("Band ") + Odd);
    // The solicitor's and the junior's total rows in section H print only under an uplift. Without
    // these two lines the searches for the "Total" labels below would find nothing.
    Plan->SetSolicitorEventsUplift(true);
    Plan->SetJuniorCounselEventsUplift(true);
    Plan->SetObjectives(QStringLiteral("Objective ") + Odd);
    TwoParts();
    for (TForm F : Forms) {
        auto T = Form(F);
        const TRTFDocument Doc = Export(*T);
        ExpectSound(Doc, FormName(F));
        const QList<TRTFRow> Rows = Doc.Rows();
        // Rows up to index 6 are read by position below, so a shorter document must end the test
        // here.
        ASSERT_GE(Rows.size(), 7);
        EXPECT_EQ(Rows[1].Text(), F == SCU ? QStringLiteral("\"Events\" Case Plan")
                                           : QStringLiteral("VHCC Care Case Fee Scheme - Case Plan"));
        EXPECT_EQ(Rows[3].Texts(), (QStringList{"NAME OF CLIENT", "NAME OF FIRM", "NATURE OF PROCEEDINGS"}));
        EXPECT_EQ(Rows[5].Texts().value(0), QStringLiteral("Legal Aid certificate reference"));
        EXPECT_EQ(Rows[6].Edges(), (QList<int>{3400, 6660, 10000}));
        // Version and date share one paragraph with a line break between them, which reads back as
        // "\n". The version ends in a backslash right before that break, so a backslash left
        // unescaped would spoil the break as well.
        EXPECT_EQ(Rows[6].Cells[2].Paras[0].Text(),
                  QStringLiteral("Version: v{1}\\\nDated: ") + Plan->CasePlanDateStr())
            << FormName(F);
        EXPECT_NE(RowWith(Rows, QStringLiteral("Objective ") + Odd), nullptr) << FormName(F);
        // F's head row and H's labels hold the descriptions as typed.
        const TRTFRow* Head = RowWith(Rows, QStringLiteral("Sol ") + Odd);
        ASSERT_NE(Head, nullptr) << FormName(F);
        // The first two cells are the date and the event. Section F puts the leader before the
        // junior, while section H lists the junior first.
        EXPECT_EQ(Head->Texts().mid(2), (QStringList{"Sol " + Odd, "Lead " + Odd, "Jun " + Odd})) << FormName(F);
        const QString SolicitorLabel = (F == SCU ? QStringLiteral("Band ") : QStringLiteral("Sol ")) + Odd
                                       + QStringLiteral(" Events");
        EXPECT_NE(RowWith(Rows, SolicitorLabel), nullptr) << FormName(F) << SolicitorLabel.toStdString();
        // The two-counsel form prints two blanks before "Total" and the SCU form one. The label is
        // matched whole, so the difference counts.
        const QString Gap = F == SCU ? QStringLiteral(" ") : QStringLiteral("  ");
        EXPECT_NE(RowLabelled(Rows, QStringLiteral("Sol ") + Odd + Gap + QStringLiteral("Total")), nullptr)
            << FormName(F);
        EXPECT_NE(RowWith(Rows, QStringLiteral("Jun ") + Odd + QStringLiteral(" Total")), nullptr) << FormName(F);
        const QStringList Footer = [&] {
            QStringList Out;
            for (const auto& P : Doc.Sections[0].Footer)
                Out << P.Text();
            return Out;
        }();
        ASSERT_EQ(Footer.size(), 2) << FormName(F);
        EXPECT_TRUE(Footer[1].endsWith(QStringLiteral("Smith {v2})"))) << Footer[1].toStdString();
    }
}

TEST_F(EventsCasePlans, EachFormsFooterIsRebuiltOverAStoredOne)
{
    // The stored footer is put in place and saved first, and only then exported over. That order
    // lets the test show three things: the page gets the form's own footer, the template keeps its
    // stored text, and the settings file stays as it was.
    AddPart(cppPreCasePlan, 1);
    for (TForm F : Forms) {
        auto T = Form(F);
        T->SetFooterText(QStringLiteral("Stored footer\\par"));
        ASSERT_TRUE(T->SaveUserSettings());
        // Clears the mark left by the set-up, so that a mark found after the export can only come
        // from the export.
        T->SetHasChanged(false);
        QFile Settings(T->SettingsFilePath());
        ASSERT_TRUE(Settings.open(QIODevice::ReadOnly));
        const QByteArray Saved = Settings.readAll();
        // Closed so that the same object can be opened again after the export and read from the
        // start.
        Settings.close();
        const TRTFDocument Doc = Export(*T);
        ASSERT_EQ(Doc.Sections[0].Footer.size(), 2) << FormName(F);
        const kr::test::TRTFPara& First = Doc.Sections[0].Footer[0];
        if (F == SCU) {
            // The blank before the paragraph's end is the form's own.
            EXPECT_EQ(First.Text(), QStringLiteral("Events Model Case Plan/Claim form - Version 3.1")
                                        + QString(33, u' ')
                                        + QString::fromUtf8(kr::caseplanwording::EventsFooterNotice.Rtf) + u' ');
            EXPECT_FALSE(First.PageNumber);
            // RunWith() may give null, so the pointer is asserted before the two lines that read
            // through it.
            ASSERT_NE(First.RunWith(QStringLiteral("Costs program")), nullptr);
            EXPECT_TRUE(First.RunWith(QStringLiteral("Costs program"))->Italic);
            EXPECT_EQ(First.RunWith(QStringLiteral("Costs program"))->FontSize, 16);
        } else {
            // Only the opening is compared, because this footer goes on after the version. Unlike
            // the SCU form's, its first paragraph carries the page number.
            EXPECT_TRUE(First.Text().startsWith(
                QStringLiteral("1st April 2014 \tVHCC \u2013 Care Case Fee Scheme \u2013 Two Counsel Case Plan (HCCT) "
                               "April 2014 v2    ")))
                << First.Text().toStdString();
            EXPECT_TRUE(First.PageNumber);
            EXPECT_EQ(First.Runs[0].FontSize, 18);
        }
        EXPECT_EQ(T->FooterText(), QStringLiteral("Stored footer\\par"));
        EXPECT_FALSE(T->HasChanged());
        ASSERT_TRUE(Settings.open(QIODevice::ReadOnly));
        // Compares the file byte for byte, so even a rewrite that kept the footer but changed
        // something else would fail.
        EXPECT_EQ(Settings.readAll(), Saved) << FormName(F);
    }
}

// ---- Sections A to E -----------------------------------------------------------------------------

TEST_F(EventsCasePlans, TheBriefSummaryIsFittedOnItsEscapedLines)
{
    // 468 letters without a break, which is six lines of 78 and so already past the five that
    // would still be filled up. Nothing is added to it.
    const QString Long = QString(78 * 6, u'w');
    struct Case
    {
        const char* Name;
        QString Summary;
        // The expected count rests on the measured text, not on the lines typed. The last case has
        // six typed lines but still gets five breaks, the same as a single short line.
        int Added; // line breaks the fitting adds
    } Cases[] = {
        {"one short line", QStringLiteral("Care proceedings"), 5},
        {"more than five lines", Long, 0},
        {"short lines apart count as one", QStringLiteral("one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix"), 5},
    };
    AddPart(cppPreCasePlan, 1);
    for (const Case& C : Cases) {
        Cur.Bill()->SetNarrative(C.Summary);
        auto T = Form(SCU);
        const TRTFDocument Doc = Export(*T);
        const QList<TRTFRow> Rows = Doc.Rows();
        const QList<TRTFRow> Box = RowsBetween(Rows, QStringLiteral("A. Brief Summary"), QStringLiteral("B. Objectives"));
        // The box must be the single row between the two headings, and the assertion also guards
        // the Box[0] below.
        ASSERT_EQ(Box.size(), 1) << C.Name;
        const QString Text = Box[0].Cells[0].Paras[0].Text();
        // A typed "\r\n" reads back as one "\n". The replacement works on a copy, since replace()
        // changes the string it is called on and C.Summary is the case's own.
        const QString Own = QString(C.Summary).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        ASSERT_TRUE(Text.startsWith(Own)) << C.Name << Text.toStdString();
        // What follows the summary must be exactly the added breaks: for "Care proceedings", five
        // times "\n" and nothing more.
        EXPECT_EQ(Text.mid(Own.size()), QString(C.Added, u'\n')) << C.Name;
    }
}

// ---- Section F -----------------------------------------------------------------------------------

TEST_F(EventsCasePlans, ScheduleOfEventsPutsInitialsByTheKindOfPart)
{
    // The junior has no initials of his own (a blank name gives none).
    TPart* Past = EventsPart(cppPreCasePlan, 1);
    TProceduralStep* A = Hearing(Past, QStringLiteral("IRH"), true, true, false);
    // The hearing was made without a junior, and this gives him an attendance all the same. With
    // no name to take initials from, the cell shows "X" in the IRH row.
    Events(A)->JuniorCounsel()->SetEventType(etAttendance);
    TPart* Ahead = EventsPart(cppPostCasePlanFuture, 2);
    Hearing(Ahead, QStringLiteral("Final"), true, false, true);
    auto T = Form(SCU);
    // Feeding and writing are separate steps here so that a line can be added by hand to the
    // schedule between them. Added before the feed, it would have no plan part to go into.
    Feed(*T);
    // A line without a procedural-step event shows no advocate.
    auto* Bare = PlanPart(1)->Items()->Append(
        std::make_unique<TCasePlanSchItem>(PlanPart(1), 0, PlanPart(1)->Items(), dtProcSteps));
    // Append() takes over the item and returns a plain pointer to it, used here only to name the
    // line.
    Bare->SetDescription(QStringLiteral("Bare line"));
    const TRTFDocument Doc = Write(*T);
    ExpectSound(Doc, "schedule");
    const QList<TRTFRow> Rows = Doc.Rows();
    struct Case
    {
        const char* Line;
        QStringList Cells; // solicitor, leader, junior: anticipated then actual
    } Cases[] = {
        {"IRH", {"", "E", "", "QC", "", "X"}},
        {"Final", {"E", "", "", "", "JJ", ""}},
        {"Bare line", {"", "", "", "", "", ""}},
    };
    for (const Case& C : Cases) {
        const TRTFRow* R = RowWith(Rows, QString::fromLatin1(C.Line));
        ASSERT_NE(R, nullptr) << C.Line;
        // Date ends at 1250 and event at 5100. The six advocate columns after them are 900 wide
        // each: 5100 + 6 x 900 = 10500.
        EXPECT_EQ(R->Edges(), (QList<int>{1250, 5100, 6000, 6900, 7800, 8700, 9600, 10500})) << C.Line;
        EXPECT_EQ(R->Texts().mid(2), C.Cells) << C.Line;
        EXPECT_EQ(R->Cells[2].Paras[0].Align, 'c') << C.Line;
    }
    // Heads: date and event span both head rows.
    const TRTFRow* Head = nullptr;
    // Keeps the first row that opens with "Date", since a later table may use the same head.
    for (const TRTFRow& R : Rows)
        if (!Head && R.Texts().value(0) == QStringLiteral("Date"))
            Head = &R;
    ASSERT_NE(Head, nullptr);
    // 'f' marks the first cell of a vertical merge and 'm' a cell that continues the one above.
    // The second head row must therefore have its own merged cells under date and event, or its
    // columns would shift.
    EXPECT_EQ(Head->Cells[0].VMerge, 'f');
    EXPECT_EQ(Head->Cells[1].VMerge, 'f');
    const TRTFRow* Second = RowWith(Rows, QStringLiteral("Anticipated"));
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(Second->Cells[0].VMerge, 'm');
    EXPECT_EQ(Second->Texts().mid(2),
              (QStringList{"Anticipated", "Actual", "Anticipated", "Actual", "Anticipated", "Actual"}));
    // Three lines and 35 blank rows make 38; the totals follow.
    const QList<TRTFRow> Body = RowsBetween(Rows, QStringLiteral("Anticipated"), QStringLiteral("Totals"));
    EXPECT_EQ(Body.size(), 38);
    EXPECT_EQ(BlankRows(Body), 35);
    const TRTFRow* Totals = RowWith(Rows, QStringLiteral("Totals"));
    ASSERT_NE(Totals, nullptr);
    // The label takes the place of date and event, so this row has seven cells where a line has
    // eight, and its amounts start at index 1.
    EXPECT_EQ(Totals->Edges(), (QList<int>{5100, 6000, 6900, 7800, 8700, 9600, 10500}));
    TCasePlanSchedules* S = Plan->Schedules();
    EXPECT_EQ(Totals->Texts().mid(1),
              (QStringList{S->TotalSolicitorAnticipatedAttendanceEventsStr(), S->TotalSolicitorActualAttendanceEventsStr(),
                           S->TotalCounselLeaderOverallAnticipatedEventsStr(), S->TotalCounselLeaderOverallActualEventsStr(),
                           S->TotalCounselJuniorOverallAnticipatedEventsStr(),
                           S->TotalCounselJuniorOverallActualEventsStr()}));
    // The comparison above would also pass if page and schedules were wrong in the same way. These
    // literals fix the values: one actual attendance from IRH and one anticipated from Final.
    EXPECT_EQ(S->TotalSolicitorActualAttendanceEventsStr(), QStringLiteral("1"));
    EXPECT_EQ(S->TotalSolicitorAnticipatedAttendanceEventsStr(), QStringLiteral("1"));
}

TEST_F(EventsCasePlans, FortyLinesLeaveNoBlankRowsInTheSchedule)
{
    // Forty lines are more than the 38 rows that a short schedule is filled up to. The table must
    // then grow with its lines, with none cut off and no blank row added. The parts are built
    // once, as both forms read the same plan.
    TPart* P = EventsPart(cppPreCasePlan, 1);
    for (int i = 0; i < 40; ++i)
        Hearing(P, QStringLiteral("Hearing %1").arg(i), true, false, false);
    for (TForm F : Forms) {
        auto T = Form(F);
        const TRTFDocument Doc = Export(*T);
        const QList<TRTFRow> Body = RowsBetween(Doc.Rows(), QStringLiteral("Anticipated"), QStringLiteral("Totals"));
        EXPECT_EQ(Body.size(), 40) << FormName(F);
        EXPECT_EQ(BlankRows(Body), 0) << FormName(F);
    }
}

TEST_F(EventsCasePlans, TheSchedulesLastRowsKeepWithItsTotals)
{
    // Blank rows end a short schedule; lines end a long one.
    for (int Count : {3, 40}) {
        HearingsInOnePart(Count);
        for (TForm F : Forms) {
            // The checks are made inside the helper, so without this trace a failure there would
            // not say which form or count it came from.
            SCOPED_TRACE(std::string(FormName(F)) + ", " + std::to_string(Count) + " lines");
            auto T = Form(F);
            // The helper returns the text of the row it finds after the totals, which has to be
            // empty here.
            EXPECT_EQ(ExpectLastRowsKeptWithTotals(Export(*T), 0), QString()) << "the empty row under the totals";
        }
    }
}

TEST_F(EventsCasePlans, TheTwoCounselScheduleCarriesItsInstructionAndEventHead)
{
    TwoParts();
    auto T = Form(TwoCounsel);
    const TRTFDocument Doc = Export(*T);
    const QList<TRTFRow> Rows = Doc.Rows();
    const TRTFRow* Heading = RowWith(Rows, QStringLiteral("F. Chronological Schedule of Events"));
    ASSERT_NE(Heading, nullptr);
    // Looks for the run, not just the text, because the instruction shares the heading's row and
    // differs from it in size.
    const kr::test::TRTFRun* Instruction = Heading->RunWith(QStringLiteral("Please put the initials"));
    ASSERT_NE(Instruction, nullptr);
    EXPECT_EQ(Instruction->FontSize, 16);
    EXPECT_TRUE(Heading->Text().contains(QStringLiteral("\u201cTeam Personnel\u201d")));
    const TRTFRow* Head = RowWith(Rows, QStringLiteral("(type of hearing, or advocates meeting"));
    ASSERT_NE(Head, nullptr);
    EXPECT_TRUE(Head->Texts().value(1).startsWith(QStringLiteral("Event")));
}

// ---- Section G -----------------------------------------------------------------------------------

TEST_F(EventsCasePlans, DisbursementTablesHoldTheirLinesAndBlankRows)
{
    struct Case
    {
        TForm Form;
        int WithVat, WithoutVat;
        QList<int> Edges; // of a line
    } Cases[] = {
        {SCU, 3, 1, {6700, 9400, 10000}},
        {TwoCounsel, 5, 0, {9000, 10500}},
    };
    for (const Case& C : Cases) {
        ClearParts();
        TProceduralStep* St = Hearing(EventsPart(cppPreCasePlan, 1), QStringLiteral("IRH"), true, false, true);
        // The braces in the description make these lines a check of escaping too: the first is
        // "Taxed {0}" and is looked up by that text below.
        for (int i = 0; i < C.WithVat; ++i)
            Disb(St, QStringLiteral("Taxed {%1}").arg(i), "100", "20");
        for (int i = 0; i < C.WithoutVat; ++i)
            Disb(St, QStringLiteral("Untaxed %1").arg(i), "30", "0");
        // Counsel's fee belongs to the claims form, never to G.
        St->SetCounselFGF(true);
        Disb(St, QStringLiteral("Counsel's brief"), "250", "50", 0);
        auto T = Form(C.Form);
        const TRTFDocument Doc = Export(*T);
        ExpectSound(Doc, FormName(C.Form));
        const QList<TRTFRow> Rows = Doc.Rows();
        // Both tables are filled up to 12 rows. The SCU case has 3 taxed lines and 9 blank rows,
        // then 1 untaxed line and 11 blank rows. The two-counsel case has 5 and 7, then an untaxed
        // table of 12 blank rows.
        const QList<TRTFRow> Taxed =
            RowsBetween(Rows, QStringLiteral("Disbursements subject to VAT"), QStringLiteral("Sub Total"));
        const QList<TRTFRow> Untaxed =
            RowsBetween(Rows, QStringLiteral("Disbursements not subject to VAT"), QStringLiteral("Total"));
        EXPECT_EQ(Taxed.size(), 12) << FormName(C.Form);
        EXPECT_EQ(BlankRows(Taxed), 12 - C.WithVat) << FormName(C.Form);
        EXPECT_EQ(Untaxed.size(), 12) << FormName(C.Form);
        EXPECT_EQ(BlankRows(Untaxed), 12 - C.WithoutVat) << FormName(C.Form);
        const TRTFRow* Line = RowWith(Rows, QStringLiteral("Taxed {0}"));
        ASSERT_NE(Line, nullptr) << FormName(C.Form);
        EXPECT_EQ(Line->Edges(), C.Edges) << FormName(C.Form);
        EXPECT_EQ(Line->Cells[1].Paras[0].Align, 'r') << FormName(C.Form);
        const QList<TRTFRow> G = RowsBetween(Rows, QStringLiteral("G.Disbursements"), QStringLiteral("H. Costs"));
        // Goes through each row of section G, since counsel's fee hangs on the same step as the
        // other disbursements and could slip into either table.
        for (const TRTFRow& R : G)
            EXPECT_FALSE(R.Text().contains(QStringLiteral("brief"))) << FormName(C.Form);
        TCasePlanSchedules* S = Plan->Schedules();
        const TRTFRow* Sub = RowWith(Rows, QStringLiteral("Sub Total"));
        ASSERT_NE(Sub, nullptr);
        EXPECT_EQ(Sub->Texts().value(1), S->DisbursementEventsSubjectToVatAmountStrEx()) << FormName(C.Form);
        const QString Note = C.Form == SCU ? QStringLiteral("Please submit disbursement vouchers")
                                           : QStringLiteral("Please submit all disbursement vouchers");
        const TRTFRow* NoteRow = RowWith(Rows, Note);
        ASSERT_NE(NoteRow, nullptr) << FormName(C.Form);
        EXPECT_TRUE(NoteRow->Cells[0].Paras[0].Runs[0].Bold);
        EXPECT_FALSE(NoteRow->Cells[0].Top.On);
    }
}

// ---- Section H -----------------------------------------------------------------------------------

TEST_F(EventsCasePlans, TheCostsSummaryShowsKindsWithEventsAndTotalsUnderTheirUplift)
{
    struct Case
    {
        const char* Name;
        bool SolicitorUplift;
        bool JuniorUplift;
    } Cases[] = {{"no uplift", false, false}, {"solicitor uplift", true, false}, {"both", true, true}};
    for (TForm F : Forms) {
        for (const Case& C : Cases) {
            // Parts and both uplifts are set afresh in each turn, because the plan keeps what the
            // turn before gave it.
            ClearParts();
            Plan->SetSolicitorEventsUplift(C.SolicitorUplift);
            Plan->SetJuniorCounselEventsUplift(C.JuniorUplift);
            TwoParts();
            auto T = Form(F);
            const TRTFDocument Doc = Export(*T);
            const std::string Where = std::string(FormName(F)) + ", " + C.Name;
            const QList<TRTFRow> H = RowsBetween(Doc.Rows(), QStringLiteral("H. Costs Summary"),
                                                 QStringLiteral("I. Case Management"));
            QStringList Labels;
            for (const TRTFRow& R : H)
                Labels << Label(R);
            // The whole list of labels is compared, so a row too many, a row missing or a wrong
            // order all fail. An SCU plan with only the solicitor's uplift gives: Solicitor
            // Events, Uplift @ 5%, Solicitor Total, Junior Counsel Events, Leading Counsel Events,
            // Disbursements, Total Costs and an empty closing row.
            QStringList Expected{QStringLiteral("Solicitor Events")};
            if (C.SolicitorUplift)
                Expected << QStringLiteral("Uplift @ 5%")
                         << (F == SCU ? QStringLiteral("Solicitor Total") : QStringLiteral("Solicitor  Total"));
            Expected << QStringLiteral("Junior Counsel Events");
            if (C.JuniorUplift)
                Expected << QStringLiteral("Uplift @ 5%") << QStringLiteral("Junior Total");
            Expected << QStringLiteral("Leading Counsel Events")
                     << (F == SCU ? QStringLiteral("Disbursements") : QStringLiteral("Disbursements (excluding VAT)"))
                     << QStringLiteral("Total Costs") << QString();
            EXPECT_EQ(Labels, Expected) << Where;
            TCasePlanSchedules* S = Plan->Schedules();
            const TRTFRow* Solicitor = RowWith(H, QStringLiteral("Solicitor Events"));
            ASSERT_NE(Solicitor, nullptr) << Where;
            EXPECT_EQ(Solicitor->Edges(), (QList<int>{4760, 5550, 7760, 10000})) << Where;
            const TCasePlanEventItem* Item = S->SolicitorEvents().at(0)->Event();
            EXPECT_EQ(Solicitor->Texts(), (QStringList{"Solicitor Events", Item->TotalItemsStr(), Item->RateStr(),
                                                       Item->NetAmountStr()}))
                << Where;
            // The past and the future hearing are counted together here, unlike in section F,
            // where they stand in separate columns.
            EXPECT_EQ(Item->TotalItemsStr(), QStringLiteral("2")) << Where;
            const TRTFRow* Costs = RowWith(H, QStringLiteral("Total Costs"));
            ASSERT_NE(Costs, nullptr) << Where;
            EXPECT_EQ(Costs->Edges(), (QList<int>{7760, 10000})) << Where;
            EXPECT_EQ(Costs->Texts().value(1), S->TotalEventsAmountStrEx()) << Where;
            // An empty string on both sides would satisfy the comparison above, so the amount must
            // also be there.
            EXPECT_FALSE(S->TotalEventsAmountStrEx().isEmpty()) << Where;
        }
    }
}

TEST_F(EventsCasePlans, ThePreviousSolicitorsCostsHaveTheirRowAboveTheTotalCosts)
{
    // Amounts are compared as whole pence, since sums of doubles could differ in their last
    // digits. "1750.00" becomes 175000. Text that is not a number converts to 0 and so adds
    // nothing to a sum.
    const auto Pence = [](const QString& Text) { return qRound64(Text.toDouble() * 100); };
    for (TForm F : Forms) {
        for (bool Previous : {false, true}) {
            ClearParts();
            TwoParts();
            if (Previous) {
                // The previous firm's part, with the hearing it attended.
                TPart* Before = EventsPart(cppEventsPrevSol, 3);
                Hearing(Before, QStringLiteral("CMH"), true, false, true);
                Before->SetPrevSolProfit(Money("1200"));
                Before->SetPrevSolDisbs(Money("150"));
                Before->SetPrevSolCounsel(Money("400"));
            }
            auto T = Form(F);
            const TRTFDocument Doc = Export(*T);
            const std::string Where = std::string(FormName(F)) + (Previous ? ", a previous firm" : ", none");
            const QList<TRTFRow> H =
                RowsBetween(Doc.Rows(), QStringLiteral("H. Costs Summary"), QStringLiteral("I. Case Management"));
            const TRTFRow* Row = RowLabelled(H, QStringLiteral("Previous Solicitor Costs"));
            EXPECT_EQ(Row != nullptr, Previous) << Where;
            // The three amounts of the previous firm's part print as one: 1200 + 150 + 400 =
            // 1750.00.
            if (Row)
                EXPECT_EQ(Row->Texts(), (QStringList{"Previous Solicitor Costs", "1750.00"})) << Where;
            // The total is the sum of the amounts above it.
            int64_t Sum = 0;
            // Starts at -1 so that a missing "Total Costs" row cannot pass as a total of nought.
            int64_t Total = -1;
            for (const TRTFRow& R : H) {
                if (Label(R) == u"Total Costs") {
                    Total = Pence(R.Texts().value(1));
                    break;
                }
                // The amount is the last cell, whether the row has four cells, as the event rows
                // do, or two. No uplift is turned on in this test: its total rows repeat amounts
                // from the rows above and would be counted twice.
                if (R.Texts().size() > 1)
                    Sum += Pence(R.Texts().last());
            }
            EXPECT_EQ(Total, Sum) << Where;
            EXPECT_EQ(Total, Pence(Plan->Schedules()->TotalEventsAmountStr())) << Where;
        }
    }
}

TEST_F(EventsCasePlans, TwoSolicitorBandsShareTheirEventsLabelOnlyInTheTwoCounselPlan)
{
    // A second band, reached by index 1. IRH stays on band 0, FH is moved to band 1, and Missed is
    // a non-attendance on band 1, so three different rows are due in section H.
    TEventRate* Second = Plan->AddEventRate(ertSolicitor, true);
    Second->SetDescription(QStringLiteral("Higher"));
    Second->SetEvent(Money("150"));
    TPart* P = EventsPart(cppPreCasePlan, 1);
    Hearing(P, QStringLiteral("IRH"), true, false, true);
    TProceduralStep* Other = Hearing(P, QStringLiteral("FH"), true, false, true);
    Events(Other)->Solicitor()->SetRateIndex(1);
    TProceduralStep* Missed = Hearing(P, QStringLiteral("Missed"), true, false, false);
    Events(Missed)->Solicitor()->SetEventType(etNoAttendance);
    Events(Missed)->Solicitor()->SetRateIndex(1);
    Plan->SolicitorEventRate(1)->SetNoAttendance(Money("40"));
    for (TForm F : Forms) {
        auto T = Form(F);
        const TRTFDocument Doc = Export(*T);
        const QList<TRTFRow> H =
            RowsBetween(Doc.Rows(), QStringLiteral("H. Costs Summary"), QStringLiteral("Junior Counsel Events"));
        QStringList Labels;
        for (const TRTFRow& R : H)
            Labels << R.Texts().value(0);
        // The two-counsel form labels attendances with the solicitor's description, so both bands
        // read "Solicitor Events" yet keep a row each. A non-attendance is labelled by its band in
        // both forms.
        const QStringList Expected =
            F == SCU ? QStringList{"Solicitor Events", "Higher Events", "Higher Non-attendance Events"}
                     : QStringList{"Solicitor Events", "Solicitor Events", "Higher Non-attendance Events"};
        EXPECT_EQ(Labels, Expected) << FormName(F);
    }
}

TEST_F(EventsCasePlans, ZeroAmountsInTheCostsSummaryPrintAsNoughtPoundsNoughtPence)
{
    // One hearing of the solicitor alone: no leader, no disbursements.
    Hearing(EventsPart(cppPreCasePlan, 1), QStringLiteral("IRH"), true, false, false);
    for (TForm F : Forms) {
        auto T = Form(F);
        const TRTFDocument Doc = Export(*T);
        const QList<TRTFRow> H =
            RowsBetween(Doc.Rows(), QStringLiteral("H. Costs Summary"), QStringLiteral("I. Case Management"));
        const QString Label = F == SCU ? QStringLiteral("Disbursements") : QStringLiteral("Disbursements (excluding VAT)");
        const TRTFRow* Disbs = RowWith(H, Label);
        ASSERT_NE(Disbs, nullptr) << FormName(F);
        // A kind of event without events loses its row, but the disbursements row stays and prints
        // "0.00", not a blank.
        EXPECT_EQ(Disbs->Texts(), (QStringList{Label, QStringLiteral("0.00")})) << FormName(F);
        const TRTFRow* Costs = RowWith(H, QStringLiteral("Total Costs"));
        ASSERT_NE(Costs, nullptr) << FormName(F);
        // The single solicitor's event is the only cost, so its rate is the whole total.
        EXPECT_EQ(Costs->Texts().value(1), QStringLiteral("100.00")) << FormName(F);
    }
}

// ---- Section I, Form J and the notes -----------------------------------------------------------

TEST_F(EventsCasePlans, CaseManagementTheClaimsFormAndTheNotes)
{
    Plan->SetTeamPersonnelInternal(QStringLiteral("A. Partner (AP)"));
    TProceduralStep* St = Hearing(EventsPart(cppPreCasePlan, 1), QStringLiteral("IRH"), true, false, true);
    // The flag and the fee below are here only to bring in Form J, which the later part of this
    // test reads.
    St->SetCounselFGF(true);
    Disb(St, QStringLiteral("Brief"), "250", "50", 0);
    for (TForm F : Forms) {
        auto T = Form(F);
        const TRTFDocument Doc = Export(*T);
        ExpectSound(Doc, FormName(F));
        const QList<TRTFRow> Rows = Doc.Rows();
        // The team, fitted to ten lines and one more.
        const TRTFRow* Team = RowWith(Rows, QStringLiteral("A. Partner (AP)"));
        ASSERT_NE(Team, nullptr) << FormName(F);
        // One typed line is followed by ten breaks. The box for the team is filled up in the same
        // way as the one for the summary in section A.
        EXPECT_TRUE(Team->Cells[0].Paras[0].Text().endsWith(QString(10, u'\n'))) << FormName(F);
        const TRTFRow* Confirm = RowWith(Rows, QStringLiteral("Confirmation to be signed when billing:"));
        ASSERT_NE(Confirm, nullptr);
        EXPECT_TRUE(Confirm->Text().contains(
            QStringLiteral("I confirm the events listed in Section F of this case plan actually occurred")));
        // Form J: heading, spacer, heads, one claim and 11 blank rows, total.
        const TRTFRow* J = RowWith(Rows, QStringLiteral("FORM J."));
        ASSERT_NE(J, nullptr) << FormName(F);
        // Only the SCU form names the scheme in the heading of Form J. The rows under it are the
        // same in number for both.
        EXPECT_EQ(J->Text().contains(QStringLiteral("Family Graduated Fees Scheme")), F == SCU) << FormName(F);
        const QList<TRTFRow> Claims = RowsBetween(Rows, QStringLiteral("Name and Account No."), QStringLiteral("Total"));
        EXPECT_EQ(Claims.size(), 12) << FormName(F);
        EXPECT_EQ(BlankRows(Claims), 11) << FormName(F);
        // The notes: three questions in order, each answer opening as the form has it.
        const QStringList Openings{"A case plan is agreed on the basis of the current known listing.",
                                   "All disbursements will be subject to assessment by the Special Cases Unit",
                                   "The case plan becomes the schedule to the CLAIM1."};
        // The search for the answers starts at the notes' heading, so the same words in an earlier
        // section cannot count.
        qsizetype At = Doc.Text.indexOf(QStringLiteral("Notes on completion"));
        ASSERT_GE(At, 0);
        for (const QString& Opening : Openings) {
            const qsizetype Found = Doc.Text.indexOf(Opening, At);
            EXPECT_GT(Found, At) << Opening.toStdString();
            // A miss gives -1, and Qt counts a negative start from the end of the text. Keeping
            // the larger value leaves the position where it was, so one missing answer does not
            // upset the search for the next.
            At = std::max(At, Found);
        }
    }
}

} // namespace

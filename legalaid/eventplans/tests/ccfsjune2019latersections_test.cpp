// The care case fee scheme plans' later sections: counsel costs with
// counsel's travel and disbursements, the solicitor's advocacy under the
// scheme and its bolt-ons, the escaped work, the previous providers and the
// billing form; the whole document of each form and the factory's rows.

#include "legalaid/eventplans/tests/eventplancase.h"

#include "core/calc/fas.h"
#include "core/model/notes.h"
#include "legalaid/claim1.h"
#include "export/model/exportingtemplate.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/eventplans/caseplaneventsccfsjuniorcounseljune2019template.h"
#include "legalaid/eventplans/caseplaneventsccfsleadingcounseljune2019template.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

namespace {

using kr::test::RowWith;
using kr::test::TNotesOn;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

using TJunior = TCasePlanEventsCCFSJuniorCounselJune2019Template;
using TLeading = TCasePlanEventsCCFSLeadingCounselJune2019Template;

// Holds the three characters RTF gives a meaning to: both braces and the backslash. Unescaped, {b}
// would open and close a group and \d would start a control word, so reading the text back whole
// from a cell shows that the form escaped it. The braces are a matching pair on purpose, because
// ExpectSoundRtf also counts the ones inside texts.
const QString Braces = QStringLiteral("a{b}c\\d");


// The tests share one order of work: build parts and hearings on the bill, call Fed, adjust the
// schedule lines reached through PlanPart or Plan->Schedules(), then Write and read the parsed
// rows. Adjustments to schedule lines come after Fed, since feeding is what brings the parts into
// the schedules. Cases loop inside one test and so share one plan; whatever a case adds has to be
// removed before the next one.
struct CCFSLater : kr::test::EventPlanCase
{
    // Checks the raw text in Rtf, not the parsed document, so a test that exports without Write
    // has to fill Rtf itself first. Where names the case in the failure message.
    void ExpectSoundRtf(const std::string& Where)
    {
        // Escaped braces are counted as well as group braces. A text such as Braces adds one of
        // each and leaves the balance alone; a test text with a lone brace would upset it.
        EXPECT_EQ(Rtf.count(u'{'), Rtf.count(u'}')) << Where;
        // The lookahead keeps \cellx from being counted as \cell. Each cell edge a row defines
        // needs one cell end, so the two totals must agree; they are compared over the whole
        // document, not row by row.
        EXPECT_EQ(Rtf.count(QRegularExpression(QStringLiteral("\\\\cell(?![a-z])"))),
                  Rtf.count(QRegularExpression(QStringLiteral("\\\\cellx"))))
            << Where;
    }
    // The rows from the first whose text starts with From up to (not
    // including) the next whose text starts with To (to the end when empty).
    static QList<TRTFRow> Between(const TRTFDocument& Doc, const QString& From, const QString& To = QString())
    {
        // The row that matched From is element 0, so the fixed indexes in the tests count from the
        // section's own heading. An unknown From gives an empty list, which is why callers assert
        // the size before indexing; an unknown To lets the list run on to the document's end.
        QList<TRTFRow> Out;
        bool In = false;
        for (const TRTFRow& R : Doc.Rows()) {
            // To is looked at only once the section has begun, so an earlier row starting with To
            // does not end the search.
            if (!In && R.Text().startsWith(From))
                In = true;
            else if (In && !To.isEmpty() && R.Text().startsWith(To))
                break;
            if (In)
                Out << R;
        }
        return Out;
    }
    static int CountStarting(const QList<TRTFRow>& Rows, const QString& Start)
    {
        // The comparison's bool is added as 0 or 1.
        int n = 0;
        for (const TRTFRow& R : Rows)
            n += R.Text().startsWith(Start);
        return n;
    }
    static int CountHolding(const QList<TRTFRow>& Rows, const QString& Text)
    {
        // Unlike CountStarting, the text may stand in any cell of the row; a row holding it twice
        // still counts once.
        int n = 0;
        for (const TRTFRow& R : Rows)
            n += R.Text().contains(Text);
        return n;
    }
    void ClearParts()
    {
        // Deletes from the front until the bill has no parts, so that the hearings of the case
        // before do not show up in the next document.
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
    }
    template <class Form>
    std::unique_ptr<Form> Fed()
    {
        // The template is fed before it is handed over, so the bill's parts must be complete by
        // the time of the call; the caller owns the result. A test that loops calls it once per
        // case, after the parts have been rebuilt.
        auto T = MakeTemplate<Form>();
        Feed(*T);
        return T;
    }
};

// ---- G. Counsel costs ---------------------------------------------------------------------

TEST_F(CCFSLater, CounselTravelRowsSubtotalsOnlyWithBothCounselAndTheNetTotal)
{
    struct Case
    {
        const char* Name;
        // JuniorEnabled goes to Hearing as its last argument. When it is false the junior's travel
        // is set all the same, yet no row is expected.
        bool JuniorTravels, LeaderTravels, JuniorEnabled;
        TCasePlanPartType Kind;
        int TravelRows; // rows written for counsel, before padding
        // Subtotals are due only when both counsel have a row; with one of them the net total
        // alone would say the same.
        bool Subtotals;
    } Cases[] = {
        {"no travel", false, false, true, cppPreCasePlan, 0, false},
        {"junior only", true, false, true, cppPreCasePlan, 1, false},
        {"leader only", false, true, true, cppPreCasePlan, 1, false},
        {"both, junior first", true, true, true, cppPreCasePlan, 2, true},
        {"junior without an event type", true, false, false, cppPreCasePlan, 0, false},
        {"previous solicitor's part", true, true, true, cppEventsPrevSol, 0, false},
    };
    for (const Case& C : Cases) {
        ClearParts();
        TPart* P = EventsPart(C.Kind, 1);
        TProcStepEvent* E = Events(Hearing(P, QStringLiteral("IRH"), true, true, C.JuniorEnabled));
        // Both counsel get the same destination and net amount and differ only in distance. The
        // two tuples must be of one type for the loop's list; the literals decay to const char*,
        // so their lengths do not matter.
        for (auto [A, On, Miles] : {std::tuple{E->JuniorCounsel(), C.JuniorTravels, "60"},
                                    std::tuple{E->LeadingCounsel(), C.LeaderTravels, "80"}}) {
            A->SetHasTravel(On);
            A->SetTravelDistance(QString::fromLatin1(Miles));
            A->SetTravelDestination(Braces);
            A->SetTravelNet(Money("64.08"));
        }
        Plan->SetDistantCounselJustification(Braces);
        auto T = Fed<TLeading>();
        const TRTFDocument Doc = Write(*T);
        ExpectSoundRtf(C.Name);
        // Layout by index: 0 is the heading, 2 the justification, 3 the column heads, 4 to 13 the
        // ten body rows, and from 14 on the totals with a spacer after them.
        const QList<TRTFRow> Rows = Between(Doc, QStringLiteral("Counsel - Travel Time Claims"), QStringLiteral("Counsel - Disbursements"));
        ASSERT_GE(Rows.size(), 15) << C.Name;
        EXPECT_EQ(Rows[2].Text(), Braces) << C.Name;
        EXPECT_EQ(Rows[3].Edges(), (QList<int>{1250, 3520, 4650, 5610, 8050, 9300, 10380})) << C.Name;
        EXPECT_TRUE(Rows[3].Cells[5].Text().contains(u"(the rate is 13.60)")) << C.Name;
        // Counts the filled body rows. Padding rows drop out because they have no text, and the
        // totals because they do not have seven cells, so the count can safely run past the body.
        int Written = 0;
        for (const TRTFRow& R : Rows.mid(4))
            Written += R.Cells.size() == 7 && !R.Text().isEmpty();
        EXPECT_EQ(Written, C.TravelRows) << C.Name;
        // Both counsel travelled to the same hearing, so their first cells must agree, and the
        // junior's row comes before the leader's.
        if (C.TravelRows == 2) {
            EXPECT_EQ(Rows[4].Cells[1].Text(), QStringLiteral("Junior Jones")) << C.Name;
            EXPECT_EQ(Rows[5].Cells[1].Text(), QStringLiteral("Queen Counsel")) << C.Name;
            EXPECT_EQ(Rows[4].Cells[0].Text(), Rows[5].Cells[0].Text()) << C.Name;
            EXPECT_EQ(Rows[4].Cells[4].Text(), Braces) << C.Name;
        }
        // Ten rows under the heads, then the totals, then the spacer.
        QList<TRTFRow> Totals = Rows.mid(14);
        // removeLast needs a list that is not empty, so this has to stop the test first. With both
        // counsel, mid(14) holds four rows and three remain once the spacer is gone; otherwise two
        // rows become one.
        ASSERT_FALSE(Totals.isEmpty()) << C.Name;
        Totals.removeLast();
        ASSERT_EQ(Totals.size(), C.Subtotals ? 3 : 1) << C.Name;
        // The expected amounts are taken from the plan's own schedules, so these checks tie the
        // printed cell to the right total, not to a sum worked out here. The strings are trimmed
        // to match the cell's text.
        TCasePlanSchedules* S = Plan->Schedules();
        if (C.Subtotals) {
            EXPECT_EQ(Totals[0].Cells[0].Text(), QStringLiteral("Junior Total"));
            EXPECT_EQ(Totals[0].Cells[1].Text(), S->JuniorCounselTravelEventsAmountStr().trimmed());
            EXPECT_EQ(Totals[1].Cells[0].Text(), QStringLiteral("Leader Total"));
            EXPECT_EQ(Totals[1].Cells[1].Text(), S->LeadingCounselTravelEventsAmountStr().trimmed());
        }
        EXPECT_EQ(Totals.last().Cells[0].Text(), QStringLiteral("Net Total")) << C.Name;
        EXPECT_EQ(Totals.last().Cells[1].Text(), S->CounselTravelEventsAmountStr().trimmed()) << C.Name;
        EXPECT_NE(Totals.last().Cells[2].Shading, 0) << C.Name;
    }
}

TEST_F(CCFSLater, CounselDisbursementsAndSchemeClaimsKeepToTheirTables)
{
    // An expense set to false makes that counsel's line a scheme claim, which has to stay out of
    // the disbursements table.
    struct Case
    {
        const char* Name;
        bool JuniorExpense, LeaderExpense;
        bool Subtotals;
    } Cases[] = {
        {"junior only", true, false, false},
        {"leader only", false, true, false},
        {"both", true, true, true},
    };
    for (const Case& C : Cases) {
        ClearParts();
        TPart* P = EventsPart(cppPreCasePlan, 1);
        TProceduralStep* St = Hearing(P, QStringLiteral("IRH"), true, true, true);
        // The last argument ties the disbursement to a counsel: 0 gives the junior's line and 1
        // the leader's, which the loop below tells apart by Leader().
        Disb(St, QStringLiteral("Junior brief"), "40", "8", 0);
        Disb(St, QStringLiteral("Leader brief"), "90", "18", 1);
        // The endings J and L keep the two descriptions apart, as each one becomes the label of
        // its counsel's subtotal: with J the label reads as Braces followed by "J Total".
        Plan->SetJuniorCounselEventsDescription(Braces + u'J');
        Plan->SetLeadingCounselEventsDescription(Braces + u'L');
        auto T = Fed<TLeading>();
        // Mark each counsel's line as an expense or a scheme claim.
        TExportingList* Disbs = PlanPart(0)->DisbsList();
        for (int i = 0; i < Disbs->Count(); ++i) {
            auto* L = static_cast<TCasePlanSchItem*>(Disbs->GetItem(i));
            // The lines exist only after Fed and are read by Write, so the flag has to be set
            // between the two. Lines of other work types are left as they are.
            if (L->WorkType() == ewtCounselDisb)
                L->SetCounselExpenses(L->Leader() ? C.LeaderExpense : C.JuniorExpense);
        }
        const TRTFDocument Doc = Write(*T);
        ExpectSoundRtf(C.Name);
        QList<TRTFRow> Rows = Between(Doc, QStringLiteral("Counsel - Disbursements"), QStringLiteral("I. Costs"));
        ASSERT_GE(Rows.size(), 13) << C.Name;
        EXPECT_EQ(Rows[1].Edges(), (QList<int>{8050, 9300, 10380}));
        // Each brief is looked for in the whole table, so a scheme claim that slipped in would
        // raise the count from 0 to 1.
        EXPECT_EQ(CountHolding(Rows, QStringLiteral("Junior brief")), C.JuniorExpense ? 1 : 0) << C.Name;
        EXPECT_EQ(CountHolding(Rows, QStringLiteral("Leader brief")), C.LeaderExpense ? 1 : 0) << C.Name;
        // Two heading rows and ten body rows come first, so the totals start at 12. No spacer
        // follows them here, unlike in the travel table, and nothing is removed from the end.
        const QList<TRTFRow> Totals = Rows.mid(12);
        ASSERT_EQ(Totals.size(), C.Subtotals ? 3 : 1) << C.Name;
        if (C.Subtotals) {
            EXPECT_EQ(Totals[0].Cells[0].Text(), Braces + QStringLiteral("J Total"));
            EXPECT_EQ(Totals[1].Cells[0].Text(), Braces + QStringLiteral("L Total"));
        }
        EXPECT_EQ(Totals.last().Cells[1].Text(), Plan->Schedules()->CounselExpensesEventsAmountStrEx().trimmed());
    }
}

TEST_F(CCFSLater, TheJuniorFormListsSchemeClaimsOnAPageOfTheirOwnTheLeadingFormNone)
{
    // The added counsel is the one the brief is booked to with 2 as the last argument. Both texts
    // carry braces, so the claim's row also shows that they are escaped.
    AddCounsel("Junior {Two}", "3JT{03}", false);
    TPart* P = EventsPart(cppPostCasePlanFuture, 1);
    TProceduralStep* St = Hearing(P, QStringLiteral("FH"), true, false, true);
    Disb(St, QStringLiteral("Brief fee"), "250", "50", 2);
    {
        auto T = Fed<TJunior>();
        TExportingList* Disbs = PlanPart(0)->DisbsList();
        // Turns each disbursement of the part into a scheme claim, so that the brief belongs in
        // the scheme table.
        for (int i = 0; i < Disbs->Count(); ++i)
            static_cast<TCasePlanSchItem*>(Disbs->GetItem(i))->SetCounselExpenses(false);
        const TRTFDocument Doc = Write(*T);
        ExpectSoundRtf("junior");
        const QList<TRTFRow> Rows = Between(Doc, QStringLiteral("G. Counsel Costs"), QStringLiteral("Part 2 - Extra"));
        // 39 rows: the section and part headings, two rows of column heads, 34 body rows and the
        // total. The first claim is therefore at index 4.
        ASSERT_EQ(Rows.size(), 2 + 2 + 34 + 1);
        EXPECT_TRUE(Rows[1].Text().startsWith(u"Part 1 - Counsel Fees costed under FAS"));
        const TRTFRow& Claim = Rows[4];
        // The hearing lies in a part of the future kind after the case plan, and its claim is
        // marked with (E) at the end of the first cell.
        EXPECT_TRUE(Claim.Cells[0].Text().endsWith(u" (E)"));
        EXPECT_EQ(Claim.Cells[2].Text(), QStringLiteral("Junior {Two}"));
        EXPECT_EQ(Claim.Cells[3].Text(), QStringLiteral("3JT{03}"));
        EXPECT_EQ(Rows.last().Edges(), (QList<int>{7660, 9070, 10380}));
        EXPECT_EQ(Rows.last().Cells[1].Text(), Plan->Schedules()->CounselFGFEventsAmountStr().trimmed());
        // The scheme table ends its page: a page break stands between its
        // total and part 2.
        bool Broken = false, Total = false;
        // Walks the blocks in order and remembers two things: whether the last row seen was the
        // scheme total, known by its three edges, and whether a page began after it. For a total,
        // a breaking paragraph and then part 2, Total turns true at the first, Broken at the
        // second, and the loop ends at the third.
        for (const auto& B : Doc.Sections[0].Body) {
            // The break may be a paragraph's or the next table's first row's.
            const bool Begins = B.BeginsPage();
            if (B.IsRow && B.Row.Text().startsWith(u"Part 2 - Extra")) {
                Broken = Broken || (Total && Begins);
                break;
            }
            // The comma runs left to right, so Broken is worked out from the row before and only
            // then does Total take this row's answer; the other way round, a total that begins a
            // page itself would pass. A further row without a break sets Broken back to false.
            if (B.IsRow)
                Broken = Total && Begins, Total = B.Row.Edges() == QList<int>{7660, 9070, 10380};
            else
                Broken = Broken || (Total && Begins);
        }
        EXPECT_TRUE(Broken);
    }
    auto L = Fed<TLeading>();
    const TRTFDocument Doc = Write(*L);
    const QList<TRTFRow> Rows = Between(Doc, QStringLiteral("G. Counsel Costs"), QStringLiteral("Part 2 - Extra"));
    // Only the section's heading and one more row remain before part 2: the leading form writes no
    // scheme table, not even an empty one.
    EXPECT_EQ(Rows.size(), 2);
    // The search covers the whole document, so the scheme table may not turn up in another place
    // either.
    const QList<TRTFRow> All = Doc.Rows();
    EXPECT_EQ(RowWith(All, QStringLiteral("Counsel Claims under the Family Advocacy Scheme")), nullptr);
}

// ---- E. The solicitor's advocacy under the scheme and its bolt-ons -----------------------------

TEST_F(CCFSLater, SchemeHearingsAndBoltOnsByPartWithHeadingsNotesAndPadding)
{
    // Its On member is set anew in each case and decides whether the parts get headings.
    kr::test::TPartBreakSwitch Switch;
    TExportPhrase* Heading = ApplicationExportOptions().CasePlanEP()->PartHeading();
    TExportPhrase* BoltOnHeading = ApplicationExportOptions().CLAIM1EP()->PartHeading();
    // The phrases belong to the application's options, not to the plan, so they outlive the test;
    // the old texts are kept here and put back at the end. Two different headings show which
    // option each table reads.
    const QString Kept = Heading->Phrase(), KeptBoltOn = BoltOnHeading->Phrase();
    Heading->SetPhrase(QStringLiteral("Part heading"));
    BoltOnHeading->SetPhrase(QStringLiteral("Bolt-on heading"));
    struct Case
    {
        const char* Name;
        bool PartBreak;
        // Lines go to the first parts only: with 1, part 0 has a hearing and a bolt-on and part 1
        // has neither. A part without lines gets no heading, so that case expects one heading, not
        // two.
        int PartsWithLines; // of two, each with one hearing and one bolt-on
        int Headings;
    } Cases[] = {
        {"none", false, 0, 0},
        {"two parts, no headings", false, 2, 0},
        {"two parts with headings", true, 2, 2},
        {"one part with lines of two, one heading", true, 1, 1},
    };
    for (const Case& C : Cases) {
        Switch.On = C.PartBreak;
        ClearParts();
        Hearing(EventsPart(cppPreCasePlan, 1), QStringLiteral("IRH"), true, false, true);
        Hearing(EventsPart(cppEventsPrevSol, 2), QStringLiteral("CMH"), true, false, true);
        auto T = Fed<TJunior>();
        TCasePlanSchedules* S = Plan->Schedules();
        ASSERT_EQ(S->Parts()->Count(), 2);
        for (int p = 0; p < 2; ++p) {
            TCasePlanPart* Part = PlanPart(p);
            // The two parts get different natures so that the check after the export can tell
            // which part's value the schedules were left with.
            Part->SetNatureOfProceedings(uint8_t(p == 0 ? cnpCare2010 : cnpPrivatelaw));
            // Notes() gives only a const reference, so the cast is what lets the test put a note
            // in place. The number in the text tells the parts' notes apart.
            const_cast<QStringList&>(Part->Notes()) = QStringList{QStringLiteral("Part note %1").arg(p)};
            if (p >= C.PartsWithLines)
                continue;
            // From here to the end of the block the name hides the fixture's Hearing function; the
            // calls that build the parts stand above the loop. The list takes over the item when
            // it is moved into Append, so everything is set on it beforehand.
            auto Hearing = std::make_unique<TClaim1FASSchItem>(Part, 0, Part->EventsFAS(), dtProcSteps);
            // The 45 is the mark by which the test later finds the hearing's row, in cell 3 of a
            // row with twelve cells.
            Hearing->SetTime(45);
            Part->EventsFAS()->Append(std::move(Hearing));
            auto BoltOn = std::make_unique<TClaim1BoltOnSchItem>(Part, 0, Part->EventsBoltOns(), dtProcSteps);
            BoltOn->SetDescription(Braces);
            BoltOn->SetTravelDistance(Braces + u'1');
            BoltOn->SetTravelDestination(Braces + u'2');
            Part->EventsBoltOns()->Append(std::move(BoltOn));
        }
        const TRTFDocument Doc = Write(*T);
        ExpectSoundRtf(C.Name);
        // The second part's nature is expected in all four cases, also where that part has no
        // lines or no part has.
        EXPECT_EQ(S->NatureOfProceedings(), uint8_t(cnpPrivatelaw)) << C.Name;
        const QList<TRTFRow> FAS = Between(Doc, QStringLiteral("E - Solicitor Advocacy"), QStringLiteral("FAS Bolt-ons"));
        ASSERT_GE(FAS.size(), 2 + 19 + 1) << C.Name;
        EXPECT_EQ(FAS[0].Text(), QStringLiteral("E - Solicitor Advocacy Costs under Family Advocacy Scheme (where "
                                                "provider is using \u00A3707+FAS model"));
        EXPECT_EQ(FAS[1].Edges().last(), 15250);
        // Headings count towards the 19 rows here. Two parts with headings make 2 + 2 = 4, below
        // 19, so the table is padded to 2 + 19 + 1 = 22 rows, as in the other cases.
        EXPECT_EQ(FAS.size(), 2 + std::max(19, C.PartsWithLines + C.Headings) + 1) << C.Name;
        EXPECT_EQ(CountStarting(FAS, QStringLiteral("Part heading")), C.Headings) << C.Name;
        // A part's note hangs on its heading: without headings it is not written, even when the
        // part has lines. It is expected once, although the part is headed in the bolt-ons table
        // as well.
        for (int p = 0; p < 2; ++p)
            EXPECT_EQ(Doc.Annotations.count(QStringLiteral("Part note %1").arg(p)), p < C.Headings ? 1 : 0) << C.Name;
        int Hearings = 0;
        for (const TRTFRow& R : FAS)
            Hearings += R.Cells.size() == 12 && R.Cells[3].Text() == u"45";
        EXPECT_EQ(Hearings, C.PartsWithLines) << C.Name;
        EXPECT_EQ(FAS.last().Edges(), (QList<int>{13840, 15250}));
        EXPECT_EQ(FAS.last().Cells[1].Text(), S->EventsFASNetAmountStr().trimmed()) << C.Name;

        const QList<TRTFRow> BoltOns = Between(Doc, QStringLiteral("FAS Bolt-ons"), QStringLiteral("F. Costs"));
        // Three heading rows come first and no total follows. The four cases give 8, 8, 10 and 9
        // rows: with two headings 3 + 2 + 5, with one 3 + 1 + 5.
        ASSERT_GE(BoltOns.size(), 3) << C.Name;
        EXPECT_EQ(BoltOns[2].Cells[2].Text(), QStringLiteral("Distance)"));
        // Headings span two columns and do not count towards the five rows.
        EXPECT_EQ(BoltOns.size(), 3 + C.Headings + std::max(5, C.PartsWithLines)) << C.Name;
        EXPECT_EQ(CountStarting(BoltOns, QStringLiteral("Bolt-on heading")), C.Headings) << C.Name;
        // A heading row has a single cell, whose one edge lies at the end of the second column.
        if (C.Headings)
            EXPECT_EQ(RowWith(BoltOns, QStringLiteral("Bolt-on heading"))->Edges(), (QList<int>{4310}));
        if (C.PartsWithLines) {
            const TRTFRow* Line = RowWith(BoltOns, Braces);
            ASSERT_NE(Line, nullptr) << C.Name;
            EXPECT_EQ(Line->Cells[1].Text(), Braces);
            EXPECT_EQ(Line->Cells[2].Text(), Braces + u'1');
            EXPECT_EQ(Line->Cells[3].Text(), Braces + u'2');
        }
    }
    Heading->SetPhrase(Kept);
    BoltOnHeading->SetPhrase(KeptBoltOn);
}

// ---- F. Escaped work --------------------------------------------------------------------

TEST_F(CCFSLater, EscapedWorkGroupsByEventWithOneAnnotationAndBlankRowsBetweenGroups)
{
    TPart* P = EventsPart(cppPreCasePlan, 1);
    TProceduralStep* Noted = Hearing(P, QStringLiteral("Appeal"), true, false, false);
    // The note belongs to the hearing's step and reaches the document only through the escaped
    // lines that AddEventNotes links to it.
    Noted->Notes()->AddNote(QStringLiteral("Event note"), false);
    struct Line
    {
        const char* Event;
        const char* Description;
        bool Notes;
        TCasePlanMiscType Kind;
    };
    struct Case
    {
        const char* Name;
        std::vector<Line> Lines;
        QStringList FirstCells; // of each line row, in order ("" for an empty cell)
        // Padding is for the empty table only: without lines there are 21 blank rows, while three
        // lines of one event stand alone. Between Hearing and an Appeal of two lines there is one
        // blank row, but none when the second event begins on the table's last line.
        int Blanks;             // blank rows between the groups
        // Both lines of the Appeal carry the step's note, yet one annotation is expected, as they
        // form one group.
        int Annotations;
    } Cases[] = {
        {"none", {}, {}, 21, 0},
        {"one event, three lines",
         {{"Hearing", "one", false, cpmProc}, {"Hearing", "two", false, cpmProc}, {"Hearing", "three", false, cpmProc}},
         {"Hearing", "", ""}, 0, 0},
        {"one event with notes, two lines",
         {{"Appeal", "one", true, cpmProc}, {"Appeal", "two", true, cpmProc}}, {"Appeal", ""}, 0, 1},
        {"two events", {{"Hearing", "one", false, cpmProc}, {"Appeal", "two", false, cpmProc}, {"Appeal", "three", false, cpmProc}},
         {"Hearing", "Appeal", ""}, 1, 0},
        {"second event at the last line", {{"Hearing", "one", false, cpmProc}, {"Appeal", "two", false, cpmProc}},
         {"Hearing", "Appeal"}, 0, 0},
    };
    for (const Case& C : Cases) {
        auto T = Fed<TJunior>();
        for (const Line& L : C.Lines) {
            TCasePlanSchItem* Item = EscapedLine(QString::fromLatin1(L.Event), QString::fromLatin1(L.Description), L.Kind);
            if (L.Notes) {
                // Lives just for the call that adds the notes; the document is written after it
                // has gone.
                TNotesOn NotesOn;
                Item->AddEventNotes(Noted);
            }
        }
        const TRTFDocument Doc = Write(*T);
        ExpectSoundRtf(C.Name);
        QList<TRTFRow> Rows = Between(Doc, QStringLiteral("F. Costs that have escaped"), QStringLiteral("H. Costs"));
        ASSERT_GE(Rows.size(), 4) << C.Name;
        EXPECT_EQ(Rows[0].Text(), QStringLiteral("F. Costs that have escaped CCFS, e.g. appeal work (exc of VAT)."));
        // Drops the three heading rows and the total: three lines give 7 rows in all and a body of
        // 3, an empty table 25 and 21.
        const QList<TRTFRow> Body = Rows.mid(3, Rows.size() - 4);
        QStringList FirstCells;
        int Blanks = 0;
        for (const TRTFRow& R : Body) {
            ASSERT_EQ(R.Edges(), (QList<int>{1530, 5900, 7200, 8340, 9030, 10430, 11850, 13270, 15360})) << C.Name;
            // Only a row without any text is a blank. A group's later lines have an empty first
            // cell but a description, so they add an empty string to FirstCells, as the table of
            // cases expects.
            if (R.Text().isEmpty())
                ++Blanks;
            else
                FirstCells << R.Cells[0].Text().section(QStringLiteral(" - "), -1);
        }
        EXPECT_EQ(FirstCells, C.FirstCells) << C.Name;
        EXPECT_EQ(Blanks, C.Blanks) << C.Name;
        EXPECT_EQ(Doc.Annotations.count(QStringLiteral("Event note")), C.Annotations) << C.Name;
        // Only the table's last row is closed below.
        for (int i = 0; i < Body.size(); ++i)
            EXPECT_EQ(Body[i].Cells[1].Bottom.On, i == Body.size() - 1) << C.Name << ", row " << i;
        EXPECT_EQ(Rows.last().Edges(), (QList<int>{9030, 10430, 11850, 13270, 15360}));
        EXPECT_EQ(Rows.last().Cells[1].Text(), Plan->Schedules()->EscapedProfitStr().trimmed());
        // ClearParts is not called in this loop, so the lines have to be removed here; otherwise
        // the next case would list them again.
        Plan->Schedules()->EscapedPart()->Items()->Clear();
    }
}

TEST_F(CCFSLater, EscapedLinesTextsHeaderUndatedEventsAndThePercentageNote)
{
    auto T = Fed<TJunior>();
    // First and Second name the same event and form one group, in which only the first line's
    // header is shown, in front of its description.
    TCasePlanSchItem* First = EscapedLine(Braces, Braces);
    First->SetHeader(QStringLiteral("Head {1}"));
    TCasePlanSchItem* Second = EscapedLine(Braces, QString());
    Second->SetHeader(QStringLiteral("Not shown"));
    // A line of the costs kind: its first cell must be the event's name and nothing else, while
    // the first line's cell is only required to end with the name. Having neither header nor
    // description, its second cell stays empty.
    EscapedLine(QStringLiteral("Letters"), QString(), cpmCosts);
    TCasePlanSchItem* Expert = EscapedLine(QStringLiteral("Report"), QStringLiteral("Expert report"));
    Expert->SetWorkType(ewtExpert);
    Expert->SetExpert(Money("500"));
    // The percentage adds a note behind the expert's amount, here 500.00 (37.5% of ... claimed).
    // The test fixes the start and the end of the text and leaves the claimed sum open.
    Expert->SetPercentage(Money("37.5"));
    const TRTFDocument Doc = Write(*T);
    ExpectSoundRtf("escaped texts");
    const QList<TRTFRow> All = Doc.Rows();
    const TRTFRow* Row = RowWith(All, QStringLiteral("Head {1}"));
    ASSERT_NE(Row, nullptr);
    EXPECT_TRUE(Row->Cells[0].Text().endsWith(Braces)) << Row->Cells[0].Text().toStdString();
    EXPECT_EQ(Row->Cells[1].Text(), QStringLiteral("Head {1} ") + Braces);
    EXPECT_EQ(RowWith(All, QStringLiteral("Not shown")), nullptr);
    const TRTFRow* Letters = RowWith(All, QStringLiteral("Letters"));
    ASSERT_NE(Letters, nullptr);
    EXPECT_EQ(Letters->Cells[0].Text(), QStringLiteral("Letters"));
    EXPECT_EQ(Letters->Cells[1].Text(), QString());
    const TRTFRow* Report = RowWith(All, QStringLiteral("Report"));
    ASSERT_NE(Report, nullptr);
    EXPECT_TRUE(Report->Cells[8].Text().startsWith(u"500.00 (37.5% of ")) << Report->Cells[8].Text().toStdString();
    EXPECT_TRUE(Report->Cells[8].Text().endsWith(u" claimed)")) << Report->Cells[8].Text().toStdString();
}

// ---- H. Previous providers ----------------------------------------------------------------

TEST_F(CCFSLater, PreviousProvidersOneSheetEachOrOneBlankWithTicksByWayOfCharging)
{
    struct Case
    {
        const char* Name;
        bool FAS, Events;
        // One box at most is ticked: when both flags are set, the box for both stands in for the
        // two single ones. Null means that none is.
        const char* Ticked; // the counsel box ticked, or null
    } Cases[] = {
        {"FAS only", true, false, "PrCsSolFAS"},
        {"events only", false, true, "PrevCslEvents"},
        {"both", true, true, "PrevCslBoth"},
        {"neither", false, false, nullptr},
    };
    for (const Case& C : Cases) {
        ClearParts();
        EventsPart(cppPreCasePlan, 1);
        for (int No : {2, 3}) {
            TPart* Prev = EventsPart(cppEventsPrevSol, No);
            // Only part 3 has a junior at its hearing, so the first sheet must say Solicitor and
            // the second Both.
            Hearing(Prev, QStringLiteral("Hearing %1").arg(No), true, false, No == 3);
        }
        auto T = Fed<TJunior>();
        int Sheet = 0;
        for (int p = 0; p < Plan->Schedules()->Parts()->Count(); ++p) {
            TCasePlanPart* Part = PlanPart(p);
            // The solicitor's own part is in the schedules too and gets no sheet; Sheet counts the
            // previous providers alone.
            if (Part->PartType() != cptPrevSol)
                continue;
            Part->SetDescription(Sheet == 0 ? Braces : QStringLiteral("Second firm"));
            Part->SetPrevSolCounselFAS(C.FAS);
            Part->SetPrevSolCounselEvents(C.Events);
            Part->SetPrevSolFixedFee(true);
            ++Sheet;
        }
        ASSERT_EQ(Sheet, 2);
        const TRTFDocument Doc = Write(*T);
        ExpectSoundRtf(C.Name);
        const QList<TRTFRow> Rows = Between(Doc, QStringLiteral("H. Costs of previously"), QStringLiteral("J. Non CCMS"));
        // A sheet is two tables of 9 and 15 rows, 24 in all. With the heading at 0, the sheets
        // start at 1 and 25, and their second tables at 10 and 34; the total is 49 rows.
        ASSERT_EQ(Rows.size(), 1 + 2 * (9 + 15)) << C.Name;
        EXPECT_EQ(Rows[1].Cells[0].Text(), QStringLiteral("Name of Previous Provider: ") + Braces);
        EXPECT_EQ(Rows[25].Cells[0].Text(), QStringLiteral("Name of Previous Provider: Second firm"));
        EXPECT_EQ(Rows[10].Cells[2].Text(), QStringLiteral("Solicitor"));
        EXPECT_EQ(Rows[34].Cells[2].Text(), QStringLiteral("Both"));
        for (const char* Box : {"PrCsSolFAS", "PrevCslEvents", "PrevCslBoth"}) {
            // Both sheets use the same field names. As both providers were given the same flags,
            // it does not matter which sheet's box is found.
            const auto* F = Doc.FindField(QString::fromLatin1(Box));
            ASSERT_NE(F, nullptr) << Box;
            // The null test has to come first. QByteArray then compares the characters, where two
            // plain pointers would be compared by address.
            EXPECT_EQ(F->Checked, C.Ticked && QByteArray(C.Ticked) == Box) << C.Name << ", " << Box;
        }
        EXPECT_TRUE(Doc.FindField(QStringLiteral("PrevSolFF"))->Checked);
    }
    // Without a previous provider: one blank sheet.
    ClearParts();
    EventsPart(cppPreCasePlan, 1);
    auto T = Fed<TJunior>();
    const TRTFDocument Doc = Write(*T);
    const QList<TRTFRow> Rows = Between(Doc, QStringLiteral("H. Costs of previously"), QStringLiteral("J. Non CCMS"));
    // The blank sheet has the full 24 rows under the heading, with the provider's name left out.
    ASSERT_EQ(Rows.size(), 1 + 9 + 15);
    EXPECT_EQ(Rows[1].Cells[0].Text(), QStringLiteral("Name of Previous Provider:"));
    EXPECT_EQ(Rows[2].Cells[1].Text(), QString());
    // With no provider to describe, no box on the sheet may be ticked; the two prefixes pick out
    // the sheet's fields among those of the whole document.
    for (const auto& F : Doc.FormFields)
        if (F.Name.startsWith(u"Prev") || F.Name.startsWith(u"PrCs"))
            EXPECT_FALSE(F.Checked) << F.Name.toStdString();
}

// ---- J. The billing form --------------------------------------------------------------------

TEST_F(CCFSLater, TheBillingFormsBoxesFollowTheClaimsAnswers)
{
    struct Case
    {
        const char* Name;
        bool FurtherYes, FurtherNo, HighCourt;
    } Cases[] = {
        {"final bill", false, true, true},
        {"more to come", true, false, false},
        {"no answer", false, false, false},
    };
    for (const Case& C : Cases) {
        // Either answer can be given or neither, in which case the claim holds cbUnknown and both
        // final bill boxes must stay empty.
        Claim().SetFurtherClaims(C.FurtherYes ? cbYes : C.FurtherNo ? cbNo : cbUnknown);
        Plan->SetEventsFinalCourtType(C.HighCourt ? efcHigh : efcCounty);
        // Makes sure the plan reads the claim's answer as the case means it, so that a wrong box
        // below points to the form.
        ASSERT_EQ(Plan->FurtherClaimsYes(), C.FurtherYes) << C.Name;
        ASSERT_EQ(Plan->FurtherClaimsNo(), C.FurtherNo) << C.Name;
        auto T = Fed<TJunior>();
        const TRTFDocument Doc = Write(*T);
        ExpectSoundRtf(C.Name);
        // The question is turned round on the form: no further claims means that the bill is
        // final, so the claim's No ticks FinalBillYes and its Yes ticks FinalBillNo.
        EXPECT_EQ(Doc.FindField(QStringLiteral("FinalBillYes"))->Checked, C.FurtherNo) << C.Name;
        EXPECT_EQ(Doc.FindField(QStringLiteral("FinalBillNo"))->Checked, C.FurtherYes) << C.Name;
        // The court has two settings here, so one of these boxes is ticked in every case, unlike
        // the final bill pair.
        EXPECT_EQ(Doc.FindField(QStringLiteral("HCJudgeYes"))->Checked, C.HighCourt) << C.Name;
        EXPECT_EQ(Doc.FindField(QStringLiteral("HCJudgeNo"))->Checked, !C.HighCourt) << C.Name;
    }
}

TEST_F(CCFSLater, TheBillingFormsTextFieldsByNameEvenEmptyAndTheWritersSettingBack)
{
    const QStringList Fields{"OtherCerts",    "AccountNo",     "FinalWorkDate", "OutcomeStage", "OutcomeHow",
                             "OutcomeResult", "OutcomeADR",    "OutcomeBenefits", "CertificationName"};
    // Runs with the writer's form field setting off and on: the fields have to be there both
    // times, and the export has to leave the setting as it found it.
    for (bool Was : {false, true}) {
        auto T = Fed<TJunior>();
        // The steps are taken one by one instead of through Write, so that the setting can be
        // chosen after Initialise and before the export.
        Source.Writer.Initialise();
        Source.Writer.SetDoFormFields(Was);
        T->ApplyFontSettings();
        T->RTFExport(Plan);
        EXPECT_EQ(Source.Writer.DoFormFields(), Was);
        // ExpectSoundRtf and the text checks below read Rtf, so the bytes are put there by hand.
        Rtf = QString::fromLatin1(Source.Writer.RTFBytes());
        ExpectSoundRtf("fields");
        const TRTFDocument Doc = kr::test::RTFStructure(Rtf);
        // Pages count from one, so the last page is one more than the number of breaks: three
        // breaks make page 4. The billing form's fields must be found there.
        const QStringList Last = Doc.FieldNames(Doc.PageBreaks + 1);
        for (const QString& Name : Fields)
            EXPECT_TRUE(Last.contains(Name)) << Name.toStdString() << (Was ? " on" : " off");
        // Without a closing text the rows run to the document's end, so the count of 20 also shows
        // that no table follows the billing form.
        const QList<TRTFRow> Rows = Between(Doc, QStringLiteral("J. Non CCMS billing form"));
        ASSERT_EQ(Rows.size(), 20);
        EXPECT_TRUE(Rows[15].Text().startsWith(u"I certify, on behalf of the payee, that the information provided is correct."));
        EXPECT_TRUE(Rows[17].Text().startsWith(u"(Authorised Litigator. The solicitor or litigator instructed must have a valid practising certificate."));
        EXPECT_EQ(Rows[16].Edges(), (QList<int>{1400, 7240, 7980, 10020, 10380}));
        // Two spaces after each question's number.
        EXPECT_TRUE(Rtf.contains(u"1.  At what stage did case end?"));
        EXPECT_TRUE(Rtf.contains(u"5.  Were significant wider public benefits achieved?"));
    }
}

TEST_F(CCFSLater, TheBillingFormsFieldContentsReadVerbatim)
{
    // The name is set on the claim, not on the plan, and has to come through into the form's field
    // with its braces and backslash intact.
    Claim().SetCertificationName(Braces);
    auto T = Fed<TJunior>();
    const TRTFDocument Doc = Write(*T);
    ExpectSoundRtf("certification name");
    const QList<TRTFRow> All = Doc.Rows();
    const TRTFRow* Row = RowWith(All, QStringLiteral("Name:"));
    ASSERT_NE(Row, nullptr);
    EXPECT_TRUE(Row->Cells[1].Text().contains(Braces)) << Row->Cells[1].Text().toStdString();
}

// ---- The whole document -----------------------------------------------------------------

TEST_F(CCFSLater, EachFormsSectionsInOrderAndBothInstalledByTheFactory)
{
    struct Case
    {
        const char* Name;
        bool Leading, SchemeEvents;
        // Entry 0 only holds the first section's place: the loop starts at 1, and that section is
        // checked by its list of headings instead. The junior form has five sections, the leading
        // one three, as it has no E or bolt-ons section here.
        QStringList Sections; // the first row of each RTF section
    } Cases[] = {
        {"junior", false, false, {"", "E - Solicitor", "FAS Bolt-ons", "F. Costs", "H. Costs"}},
        {"leading without scheme events", true, false, {"", "F. Costs", "H. Costs"}},
    };
    for (const Case& C : Cases) {
        ClearParts();
        TPart* P = EventsPart(cppPreCasePlan, 1);
        Hearing(P, QStringLiteral("IRH"), true, C.Leading, true);
        Plan->SetEventsCasePlanType(ecpSingleCounsel);
        // Held by the base type so that one variable serves both forms.
        std::unique_ptr<TCasePlanEventsCCFSJune2019Template> T;
        if (C.Leading)
            T = Fed<TLeading>();
        else
            T = Fed<TJunior>();
        const TRTFDocument Doc = Write(*T);
        ExpectSoundRtf(C.Name);
        ASSERT_EQ(Doc.Sections.size(), C.Sections.size()) << C.Name;
        for (qsizetype s = 1; s < Doc.Sections.size(); ++s) {
            QString First;
            // Blocks that are not table rows are skipped, so a paragraph in front of the table
            // does not hide its heading. A section without rows leaves First empty and fails the
            // check.
            for (const auto& B : Doc.Sections[s].Body)
                if (B.IsRow) {
                    First = B.Row.Text();
                    break;
                }
            EXPECT_TRUE(First.startsWith(C.Sections[s])) << C.Name << ", section " << s << ": " << First.toStdString();
        }
        // The first section, in order.
        QStringList Order;
        for (const char* Head : {"A. Brief Summary", "B. Chronological", "C. Case Information", "D. Expert Fees",
                                 "G. Counsel Costs", "I. Costs Summary", "J. Non CCMS"})
            Order << QString::fromLatin1(Head);
        qsizetype At = -1;
        const QList<TRTFRow> Rows = Doc.Rows();
        // Each heading is searched for only after the row of the one before, so a heading that is
        // present but too early counts as missing. If A is at row 0, B is looked for from row 1
        // on. A missing heading leaves Found at -1, which fails, and the next search begins at the
        // top again.
        for (const QString& Head : Order) {
            qsizetype Found = -1;
            for (qsizetype i = At + 1; i < Rows.size(); ++i)
                if (Rows[i].Text().startsWith(Head)) {
                    Found = i;
                    break;
                }
            EXPECT_GT(Found, At) << C.Name << ": " << Head.toStdString();
            At = Found;
        }
    }
    for (const char* Class : {"TCasePlanEventsCCFSJuniorCounselJune2019Template",
                              "TCasePlanEventsCCFSLeadingCounselJune2019Template"})
    {
        // Runs once for each class name, so registering the classes a second time must do no harm.
        kr::RegisterEventPlanClasses();
        TExportingTemplateArgs Args;
        Args.TemplateName = QStringLiteral("Made");
        // The class is asked for by its name as text, so renaming a form's class without its
        // registered name shows up here.
        EXPECT_NE(kr::CreateTemplate(QString::fromLatin1(Class), Args), nullptr) << Class;
    }
}

} // namespace

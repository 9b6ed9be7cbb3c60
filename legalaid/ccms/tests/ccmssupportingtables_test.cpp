// The tables of a claim part in the CCMS supporting documentation: which
// tables a part gets by its nature, its fixed-fee decision and the claim's
// options; the columns with and without pricing; line numbers running on
// through every table; experts' rows with their merged cells; the parties
// to a joint expert; the advocacy scheme descriptions; data text as typed.

#include "legalaid/ccms/tests/sdcase.h"

#include "core/bill/part.h"
#include "core/model/natureofproceedings.h"
#include "legalaid/claim1settings.h"

#include <QtCore/QLocale>

#include <functional>

namespace {

using kr::test::RTFVisibleText;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;
using kr::test::Money;

using TEdges = QList<int>;

// Fixture for the tables of a claim part. A test builds its parts by hand with HandPart and
// HandLine, or feeds them from a bill, sets the claim's options, and then either exports the whole
// document or runs one export method through Write. The result is read back as parsed RTF, so the
// checks are on titles, cell edges and cell text and not on the writer's calls.
struct SupportingTables : kr::test::SDCase
{
    // A part of the nature with a line in every list.
    TCCMSPart* Full(uint8_t Nature)
    {
        TCCMSPart* P = HandPart(Nature);
        // The row counts and line numbers in the tests rest on what is added here: one fee, two
        // work lines, two routine lines, one hearing, one non-hearing, one disbursement and one
        // expert make nine numbered rows.
        TCCMSSchItem* Fee = HandLine(P, P->FixedFees(), "Solicitors Fixed Fee");
        Fee->SetActualprofitCost(Money("1234.5"));
        TCCMSSchItem* Work = HandLine(P, P->Items(), "Attendance");
        Work->SetTime(60);
        Work->SetFeeEarnerInitials(QStringLiteral("EA"));
        // Of the two work lines only this one has a description, and neither is marked as having
        // additional information. Tests of the extra information option rely on that difference.
        HandLine(P, P->Items(), "Preparation")->SetDescription(QStringLiteral("Drafting"));
        HandLine(P, P->TCList(), "Calls")->SetTime(2);
        HandLine(P, P->LOList(), "Letters")->SetTime(3);
        HandLine(P, P->FASHearings(), "Hearing");
        HandLine(P, P->FASNonhearings(), "Bundle");
        HandLine(P, P->DisbsList(), "Court fee", dtMiscDisbs)->SetDescription(QStringLiteral("Issue"));
        // The expert has neither a description nor a cost element, so it takes a single row and
        // drops out when only lines with extra information are asked for.
        HandLine(P, P->ExpertsList(), "Expert", dtMiscDisbs);
        // The first of these two lines is the one ExportAssessedCosts can be told to leave out;
        // the second is listed either way.
        HandLine(P, P->AssessedCosts(), "Profit Costs (Summary)");
        HandLine(P, P->AssessedCosts(), "Court Assess Cost LA");
        return P;
    }
    // What Body writes into a section of its own.
    TRTFDocument Write(const std::function<void()>& Body)
    {
        // The writer is initialised and given its fonts and page settings before the section
        // opens, and its bytes are read only after the section is closed. Body must therefore
        // write section content alone, without opening a document of its own.
        Source.Writer.Initialise();
        T->ApplyFontSettings();
        T->ApplyPageSettings(&Claim());
        Source.Writer.StartSection(true);
        Body();
        Source.Writer.EndSection(false);
        // Latin-1 turns each byte into one character, so the raw text is kept whole. It stays in
        // Rtf for tests that search the raw or the visible text after the call.
        Rtf = QString::fromLatin1(Source.Writer.RTFBytes());
        return kr::test::RTFStructure(Rtf);
    }
    static QList<TEdges> Edges(const QList<TRTFRow>& Rows)
    {
        QList<TEdges> Out;
        for (const TRTFRow& R : Rows)
            Out.append(R.Edges());
        return Out;
    }
    // The numbered rows of the document: their first cells' numbers.
    static QStringList Numbers(const TRTFDocument& D)
    {
        // A row counts as numbered when it has more than two cells, its first cell ends at 500 and
        // that cell holds text. This passes over headers, whose number cell is empty, and total
        // rows, whose first cell ends at 8740.
        QStringList Out;
        for (const TRTFRow& R : D.Rows())
            if (R.Cells.size() > 2 && R.Cells[0].Edge == 500 && !R.Cells[0].Text().isEmpty())
                Out.append(R.Cells[0].Text());
        return Out;
    }
    // A care part fed from the bill whose fixed fee is claimed: an hour's
    // preparation and, in care 2007, half an hour's advocacy at a hearing.
    void FixedFeeCarePart(uint8_t Nature)
    {
        TPart* P = AddPart(Nature);
        Att(P->Documents(), 60);
        if (Nature == cnpCare2007) {
            TProceduralStep* Hearing = Step(P);
            Hearing->SetProcType(stHearingWithoutCounsel);
            Att(Hearing->Attendances(), 30, rcAdvocacy);
        }
        // Any nature other than care 2007 writes to the care 2010 settings, so the helper suits
        // only these two.
        TClaim12010Settings* S = Nature == cnpCare2007 ? Claim().Care2007Settings() : Claim().Care2010Settings();
        S->SetFixedFee(Money("1234.57"));
        S->SetThresholdFee(Money("1000"));
        S->SetVatRate(Money("20"));
        // The bill and the fee settings are complete before the feed, and the checks below then
        // confirm that it gave a part and that the part counts as a fixed fee case.
        Feed();
        ASSERT_NE(CCMSPart(), nullptr);
        ASSERT_TRUE(CCMSPart()->FixedFeeCase());
    }
};

// These titles are compared whole and also used to find the tables, so they must match the
// exported headings letter for letter.
const QString Hearings = QStringLiteral("Hearing Costs claimed under the Family Advocacy Scheme");
const QString NonHearings = QStringLiteral("Non-Hearing Costs claimed under the Family Advocacy Scheme");

TEST_F(SupportingTables, APartGetsTheTablesOfItsNatureInTheirOrder)
{
    const QString CPGFS = QStringLiteral("CPGFS Fixed Fee"), PFLRS = QStringLiteral("PFLRS Fixed Fee"),
                  Hourly = QStringLiteral("Schedule of work done"), Routine = QStringLiteral("Routine work done"),
                  Disbs = QStringLiteral("Disbursements"), Experts = QStringLiteral("Expert Fees"),
                  Assessed = QStringLiteral("Costs Assessed By The Court"), Summary = QStringLiteral("Summary");
    // Each case fills the same lists through Full, so a title missing from the expected list is
    // left out because of the nature, the claim type or the high cost flag, and not because there
    // was nothing to list.
    const struct
    {
        const char* Name;
        uint8_t Nature;
        TClaim1ClaimType Type;
        // The high cost flag belongs to the part while the claim type belongs to the claim; the
        // two high cost cases set both.
        bool VHCC;
        QStringList Titles;
    } Cases[] = {
        {"care 2007", cnpCare2007, cctLSC, false, {CPGFS, Hourly, Routine, Disbs, Experts, Summary}},
        {"care 2010", cnpCare2010, cctLSC, false,
         {CPGFS, Hourly, Routine, Hearings, NonHearings, Disbs, Experts, Summary}},
        {"other public law", cnpPublicLaw2010, cctLSC, false,
         {Hourly, Routine, Hearings, NonHearings, Disbs, Experts, Summary}},
        {"private law children", cnpChildren2010, cctLSC, false,
         {PFLRS, Hourly, Routine, Hearings, NonHearings, Disbs, Experts, Summary}},
        {"domestic abuse", cnpDomesticAbuse2010, cctLSC, false,
         {PFLRS, Hourly, Routine, Hearings, NonHearings, Disbs, Experts, Summary}},
        {"private law", cnpPrivatelaw, cctLSC, false, {Hourly, Routine, Disbs, Experts, Summary}},
        {"mental health", cnpMentalHealth, cctLSC, false, {Hourly, Routine, Disbs, Experts, Summary}},
        {"any", cnpAny, cctLSC, false, {Disbs, Experts, Summary}},
        {"high cost case with FAS", cnpCare2010, cctHCCFAS, true,
         {Hourly, Routine, Hearings, NonHearings, Disbs, Experts, Summary}},
        {"high cost case", cnpCare2010, cctHCC, true, {Hourly, Routine, Disbs, Experts, Summary}},
        // Assessed by the court: the court's table in place of the work,
        // and no disbursements or experts beside it.
        {"assessed private law", cnpPrivatelaw, cctCourt, false, {Assessed, Summary}},
        {"assessed care 2010 with FAS", cnpCare2010, cctCourtWithFAS, false,
         {CPGFS, Assessed, Hearings, NonHearings, Summary}},
        {"assessed care 2010", cnpCare2010, cctCourt, false, {CPGFS, Assessed, Summary}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // All cases share one fixture, so the parts of the case before must go, or their tables
        // would be added to the titles found here.
        CCMS().Clear();
        Claim().SetClaimType(C.Type);
        // The assessed nature is set to the part's own, since in a claim assessed by the court a
        // part of another nature gets no sections.
        Claim().SetAssessedNatureOfProceedings(TNatureOfProceedings(C.Nature));
        TCCMSPart* P = Full(C.Nature);
        P->Flags().HasVHCC = C.VHCC;
        const TRTFDocument D = Export();
        // Joining the titles into one string checks order, number and wording together, and a
        // failure prints both lists in full.
        EXPECT_EQ(Titles(D).join(u'|').toStdString(), C.Titles.join(u'|').toStdString());
        // The court's table lists the profit summary when no fixed fee
        // stands beside it.
        if (C.Titles.contains(Assessed))
            EXPECT_EQ(Table(D, Assessed).size(), 3);
    }
}

TEST_F(SupportingTables, AFixedFeePartClaimsItsFeeAndOnlyTheAdvocacyByTheHour)
{
    FixedFeeCarePart(cnpCare2007);
    TRTFDocument D = Export();
    // The hourly table goes by another title here: Advocacy work in place of Schedule of work
    // done.
    EXPECT_EQ(Titles(D).join(u'|'), QStringLiteral("CPGFS Fixed Fee|Advocacy work|Summary"));
    // The hour's preparation is not listed; the half hour's advocacy is.
    EXPECT_EQ(Table(D, QStringLiteral("Advocacy work")).size(), 3) << "header, one line, total";
}

TEST_F(SupportingTables, AFixedFeePartWithoutAdvocacyListsNoHourlyLine)
{
    FixedFeeCarePart(cnpCare2010);
    TCCMSPart* P = CCMSPart();
    ASSERT_GT(P->Items()->Count(), 0);
    // Every line is marked so that the check at the end of the test means something: with extra
    // information alone, marked lines would be listed if the fixed fee did not keep them out. The
    // assertion before the loop makes sure there is a line to mark.
    for (int i = 0; i < P->Items()->Count(); ++i)
        Line(P->Items(), i)->SetAdditionalInfo(true);
    // With every line: the care 2010 fixed fee leaves the hourly table to
    // the high-cost case; a care 2007 part would show it (above).
    TRTFDocument D = Export();
    EXPECT_EQ(Titles(D).join(u'|'), QStringLiteral("CPGFS Fixed Fee|Summary"));

    // The hourly table of a fixed-fee part, asked for directly: all lines
    // gives its title, header and total; extra information alone, nothing.
    D = Write([&] { T->ExportHourlyWork(&Claim(), P); });
    const QList<TRTFRow> Rows = Table(D, QStringLiteral("Schedule of work done"));
    // The two rows are the header and the total, with no work line between them.
    ASSERT_EQ(Rows.size(), 2);
    EXPECT_EQ(Rows[1].Cells[0].Text(), QStringLiteral("Total"));
    // With extra information alone there is no total row either, so with no line to list the whole
    // table goes, header included.
    Claim().SetSDExtraInfo(sdeExtra);
    Claim().SetSDAttendances(sdaProperty);
    D = Write([&] { T->ExportHourlyWork(&Claim(), P); });
    EXPECT_TRUE(D.Rows().isEmpty());
}

TEST_F(SupportingTables, PricingColumnsAndTotalRowsFollowTheOption)
{
    // Two parts are needed to cover all the titles: the care part gives the CPGFS fee table and
    // the children part the PFLRS one.
    Full(cnpCare2010);
    Full(cnpChildren2010);
    const struct
    {
        QString Title;
        // The edges of each row's cells, from left to right. Without pricing, columns go and a
        // text column takes their room: the hourly table falls from ten cells to five, and its
        // fourth cell ends at 10320 instead of 5980. The last edge stays at 11000.
        TEdges With, Without;
        // True for disbursements and experts only, which keep both their columns and their total
        // row when pricing is off.
        bool TotalWithout;
    } Cases[] = {
        {QStringLiteral("CPGFS Fixed Fee"), {500, 6970, 8130, 8740, 9930, 11000}, {500, 9260, 10420, 11000}, false},
        {QStringLiteral("PFLRS Fixed Fee"), {500, 4470, 6970, 8130, 8740, 9930, 11000}, {500, 6760, 9260, 10420, 11000},
         false},
        {QStringLiteral("Schedule of work done"), {500, 1800, 2420, 5980, 6690, 7540, 8130, 8740, 9930, 11000},
         {500, 1800, 2420, 10320, 11000}, false},
        {QStringLiteral("Routine work done"), {500, 5980, 6690, 7540, 8130, 8740, 9930, 11000}, {500, 10320, 11000},
         false},
        {Hearings, {500, 1800, 2420, 5980, 8130, 8740, 9930, 11000}, {500, 1800, 2420, 8380, 10420, 11000}, false},
        {NonHearings, {500, 1800, 2420, 5980, 8130, 8740, 9930, 11000}, {500, 1800, 2420, 8380, 10420, 11000}, false},
        {QStringLiteral("Disbursements"), {500, 1800, 8130, 8740, 9930, 11000}, {500, 1800, 8130, 8740, 9930, 11000},
         true},
        {QStringLiteral("Expert Fees"), {500, 1800, 6280, 7130, 8130, 8740, 9930, 11000},
         {500, 1800, 6280, 7130, 8130, 8740, 9930, 11000}, true},
    };
    for (bool Pricing : {true, false}) {
        Claim().SetSDPricing(Pricing);
        const TRTFDocument D = Export();
        for (const auto& C : Cases) {
            SCOPED_TRACE(C.Title.toStdString() + (Pricing ? " with pricing" : " without"));
            const QList<TRTFRow> Rows = Table(D, C.Title);
            // Fatal, because the checks below read the first and the last row.
            ASSERT_GE(Rows.size(), 2);
            const TEdges& Want = Pricing ? C.With : C.Without;
            const bool Total = Pricing || C.TotalWithout;
            // The total row has edges of its own, so it is kept out of the comparison when one is
            // expected. The hourly table with pricing has four rows, a header, two lines and a
            // total, and r runs from 0 to 2.
            for (qsizetype r = 0; r < Rows.size() - (Total ? 1 : 0); ++r)
                EXPECT_EQ(Rows[r].Edges(), Want) << r;
            // Comparing with the flag checks both ways: the last row must be a total where one is
            // expected and must not be one elsewhere.
            EXPECT_EQ(Rows.last().Edges() == (TEdges{8740, 9930, 11000}), Total);
            if (Total)
                EXPECT_EQ(Rows.last().Cells[0].Text(), QStringLiteral("Total"));
            EXPECT_TRUE(Rows[0].Cells[0].Text().isEmpty()) << "the number column has no header";
        }
    }
}

TEST_F(SupportingTables, OnlyLinesWithExtraInformationAndNoTotals)
{
    TCCMSPart* P = Full(cnpPrivatelaw);
    // Attendance is now marked but has no description, while Preparation has a description but no
    // mark, so each attendance mode below picks out a different line.
    Line(P->Items(), 0)->SetAdditionalInfo(true);
    // A second disbursement without a description, which must be missing while only extra
    // information is listed and come back with all lines.
    HandLine(P, P->DisbsList(), "Copying", dtMiscDisbs);
    Claim().SetSDExtraInfo(sdeExtra);
    Claim().SetSDColour(true);
    // By property the marked line is listed, and its dash stays although no description follows
    // it. By text the described line is listed, with the description after the dash.
    for (const auto& [Mode, Listed] : {std::pair{sdaProperty, "Attendance -"}, std::pair{sdaText, "Preparation - Drafting"}}) {
        SCOPED_TRACE(Listed);
        Claim().SetSDAttendances(Mode);
        const TRTFDocument D = Export();
        EXPECT_EQ(Titles(D).join(u'|'), QStringLiteral("Schedule of work done|Disbursements|Summary"))
            << "no routine table and no expert without a description";
        const QList<TRTFRow> Work = Table(D, QStringLiteral("Schedule of work done"));
        ASSERT_EQ(Work.size(), 2) << "header and the one line, no total";
        EXPECT_EQ(Work[1].Cells[3].Text(), QString::fromUtf8(Listed));
        EXPECT_EQ(Work[1].Cells[3].Shading, D.ColourIndex(0x00FFFF));
        const QList<TRTFRow> Disbs = Table(D, QStringLiteral("Disbursements"));
        ASSERT_EQ(Disbs.size(), 2);
        EXPECT_EQ(Disbs[1].Cells[2].Text(), QStringLiteral("Court fee - Issue"));
        EXPECT_EQ(Disbs[1].Cells[2].Shading, D.ColourIndex(0x00FFFF));
        // Shading 0 is what an unshaded cell gives, as the checks with colour off show, so a match
        // with the colour's index proves something only if that index is above 0.
        EXPECT_GT(Disbs[1].Cells[2].Shading, 0);
        EXPECT_EQ(Disbs[1].Cells[5].VAlign, 'b');
    }

    // All lines: the hourly description is the activity alone without
    // extra information, and nothing is shaded without the colour option.
    Claim().SetSDExtraInfo(sdeAll);
    Claim().SetSDAttendances(sdaProperty);
    Claim().SetSDColour(false);
    const TRTFDocument D = Export();
    const QList<TRTFRow> Work = Table(D, QStringLiteral("Schedule of work done"));
    // Header, Attendance, Preparation and total.
    ASSERT_EQ(Work.size(), 4);
    // Preparation does have a description, Drafting, but it is not marked as additional
    // information, so by property the activity stands alone.
    EXPECT_EQ(Work[2].Cells[3].Text(), QStringLiteral("Preparation"));
    EXPECT_EQ(Work[1].Cells[3].Shading, 0);
    EXPECT_EQ(Table(D, QStringLiteral("Disbursements")).size(), 4) << "both lines and the total";
}

TEST_F(SupportingTables, NoDisbursementsOptionLeavesOutDisbursementsExpertsAndTheJointTable)
{
    Full(cnpPrivatelaw);
    Claim().SetSDDisbursements(sddNone);
    const TRTFDocument D = Export();
    EXPECT_EQ(Titles(D).join(u'|'), QStringLiteral("Schedule of work done|Routine work done|Summary"));
    // The joint instruction table does not appear among the titles, so its absence is checked by
    // searching the raw text for its introductory wording.
    EXPECT_FALSE(Rtf.contains(QStringLiteral("joint instruction")));
}

// The spacer row after a table parts it from the next on the same page;
// before a new page it is left out: on a page filled to its foot it would
// be pushed alone on to a page of its own, blank.
TEST_F(SupportingTables, NoSpacerRowIsLeftBeforeANewPage)
{
    // Two parts give breaks of both kinds, before a part and before a summary.
    Full(cnpPrivatelaw);
    Full(cnpPrivatelaw);
    const TRTFDocument D = Export();
    // A spacer: one empty cell without borders.
    const auto Spacer = [](const kr::test::TRTFBlock& B) {
        // The missing top border tells a spacer from a one-cell row of a real table that happens
        // to be empty.
        return B.IsRow && B.Row.Cells.size() == 1 && B.Row.Text().isEmpty() && !B.Row.Cells[0].Top.On;
    };
    int Breaks = 0, Spacers = 0;
    for (const auto& S : D.Sections)
        for (size_t i = 0; i < S.Body.size(); ++i) {
            Spacers += Spacer(S.Body[i]);
            if (!S.Body[i].BeginsPage())
                continue;
            ++Breaks;
            // The last block before the break that shows (a table's hidden
            // seam paragraph shows nothing).
            size_t Before = i;
            // Steps back over empty paragraphs and stops at the first row or paragraph with text,
            // so that a spacer followed by a seam paragraph is still found.
            while (Before > 0 && !S.Body[Before - 1].IsRow && S.Body[Before - 1].Text().isEmpty())
                --Before;
            // Before is unsigned, so taking 1 from 0 would wrap round to a huge index; the test
            // stops here instead.
            ASSERT_GT(Before, 0u);
            EXPECT_FALSE(Spacer(S.Body[Before - 1])) << "before break " << Breaks;
        }
    EXPECT_GE(Breaks, 3) << "each part's page and its summary's";
    // Without this check the test would also pass if spacers were no longer written at all.
    EXPECT_GT(Spacers, 0) << "the tables on a page still stand apart";
}

TEST_F(SupportingTables, LineNumbersRunOnThroughEveryTableAndPart)
{
    Full(cnpCare2010);
    TCCMSPart* Second = Full(cnpChildren2010);
    TCCMSSchItem* Expert = Line(Second->ExpertsList(), 0);
    // Two cost elements turn this expert into two rows, and each row takes a number. The first
    // part gives 9 rows and this one 10, which makes the 19 expected below.
    Expert->SetExpertPrepCost(Money("100"));
    Expert->SetExpertTravelCosts(Money("20"));
    const TRTFDocument D = Export();
    const QStringList Got = Numbers(D);
    // Part 1: fee, two hours, two routine, two scheme, disbursement, expert;
    // part 2 the same with two expert rows.
    ASSERT_EQ(Got.size(), 19);
    for (int i = 0; i < Got.size(); ++i)
        EXPECT_EQ(Got[i], QString::number(i + 1));
    // The counter holds the next number to give out, so after 19 numbered rows it stands at 20.
    EXPECT_EQ(T->CurrNo(), 20);
    // Each export starts at 1 again.
    EXPECT_EQ(Numbers(Export()).first(), QStringLiteral("1"));
}

TEST_F(SupportingTables, AnExpertLineGivesARowForEachCostElementWithMergedFigures)
{
    TCCMSPart* P = HandPart(cnpPrivatelaw);
    TCCMSSchItem* Two = HandLine(P, P->ExpertsList(), "Psychologist", dtMiscDisbs);
    Two->SetDescription(QStringLiteral("Report"));
    // The rate belongs to the preparation element and makes no row of its own: preparation and
    // travel give two rows. The total of 485 is set by hand as 450 plus 35.
    Two->SetExpertPrepRate(Money("90"));
    Two->SetExpertPrepCost(Money("450"));
    Two->SetExpertTravelCosts(Money("35"));
    Two->SetExpert(Money("485"));
    Two->NotesRef().append(QStringLiteral("Agreed by the court"));
    TCCMSSchItem* None = HandLine(P, P->ExpertsList(), "Interpreter", dtMiscDisbs);
    TCCMSSchItem* Other = HandLine(P, P->ExpertsList(), "Surveyor", dtMiscDisbs);
    // A single cost element still gives a single row, with the element's name and its own
    // description following the expert's.
    Other->SetExpertOtherCosts(Money("12"));
    Other->SetOtherExpertDescription(QStringLiteral("Maps"));
    Claim().SetSDColour(true);
    const TRTFDocument D = Write([&] { T->ExportExperts(&Claim(), P); });
    const QList<TRTFRow> Rows = Table(D, QStringLiteral("Expert Fees"));
    ASSERT_EQ(Rows.size(), 6) << "header, two rows, one row, one row, total";
    const TRTFRow& First = Rows[1];
    const TRTFRow& Second = Rows[2];
    EXPECT_EQ(First.Cells[0].Text(), QStringLiteral("1"));
    EXPECT_EQ(Second.Cells[0].Text(), QStringLiteral("2"));
    // The first row names the expert, the description and the first element; the row after it
    // names only its own element.
    EXPECT_EQ(First.Cells[2].Text(), QStringLiteral("Psychologist - Report - Preparation Costs"));
    EXPECT_EQ(First.Cells[3].Text(), Two->ExpertPrepRateStr());
    EXPECT_EQ(First.Cells[4].Text(), Two->ExpertPrepCostStrEx());
    EXPECT_EQ(Second.Cells[2].Text(), QStringLiteral("Travel Costs"));
    EXPECT_TRUE(Second.Cells[3].Text().isEmpty());
    EXPECT_EQ(Second.Cells[4].Text(), Two->ExpertTravelCostsStrEx());
    // These columns belong to the line as a whole, so they are merged down its rows: 'f' marks the
    // first cell of a merge and 'm' a cell that continues it. Number, description, rate and
    // element cost differ from row to row and stay apart.
    for (int c : {1, 5, 6, 7}) {
        EXPECT_EQ(First.Cells[c].VMerge, 'f') << c;
        EXPECT_EQ(Second.Cells[c].VMerge, 'm') << c;
        EXPECT_TRUE(Second.Cells[c].Text().isEmpty()) << c;
    }
    EXPECT_EQ(First.Cells[6].Text(), Two->ExpertStrEx());
    EXPECT_EQ(First.Cells[7].VAlign, 'b');
    // Both rows are shaded, though the description is written only in the first.
    for (const TRTFRow* R : {&First, &Second})
        EXPECT_EQ(R->Cells[2].Shading, D.ColourIndex(0x00FFFF));
    EXPECT_TRUE(D.Annotations.join(u' ').contains(QStringLiteral("Agreed by the court")));

    // No element: one row, nothing merged, no element figures.
    const TRTFRow& Plain = Rows[3];
    EXPECT_EQ(Plain.Cells[0].Text(), QStringLiteral("3"));
    EXPECT_EQ(Plain.Cells[2].Text(), QStringLiteral("Interpreter"));
    EXPECT_TRUE(Plain.Cells[3].Text().isEmpty());
    EXPECT_TRUE(Plain.Cells[4].Text().isEmpty());
    for (const auto& Cell : Plain.Cells)
        EXPECT_EQ(Cell.VMerge, 0);
    EXPECT_EQ(Plain.Cells[2].Shading, 0) << "no description, no shading";
    EXPECT_EQ(Rows[4].Cells[2].Text(), QStringLiteral("Surveyor - Other Costs - Maps"));
    EXPECT_EQ(Rows[5].Cells[0].Text(), QStringLiteral("Total"));
    // An expert without any element still took a row above, so the number of rows is not simply
    // the number of elements.
    EXPECT_EQ(None->ExpertElementCount(), 0);
}

TEST_F(SupportingTables, TheJointInstructionTableHoldsTwelvePartyRowsAtLeast)
{
    TCCMSPart* P = HandPart(cnpPrivatelaw);
    HandLine(P, P->ExpertsList(), "Expert", dtMiscDisbs);
    auto PartyRows = [&](int Parties) {
        // The lambda runs with 0, 1 and 13 parties in one test, so the parties of the run before
        // are cleared first.
        CCMS().JointExperts()->Clear();
        QString Text;
        // A party is five fields, each closed by a bar. The first party's percentage holds braces
        // and a backslash to show that they come out as typed; it is filled in by the last arg
        // call, so its own percent sign is not taken for a placeholder.
        for (int i = 0; i < Parties; ++i)
            Text += QStringLiteral("Type %1|Party %1|Sol %1|Cert %1|%2|").arg(i).arg(QString::fromUtf8(i == 0 ? "50% {a}\\b" : "0%"));
        CCMS().AddJointExperts(Text);
        const TRTFDocument D = Write([&] { T->ExportExperts(&Claim(), P); });
        QList<TRTFRow> Out;
        // The joint table is recognised by its column edges, which set its rows apart from those
        // of the experts' table written by the same call.
        for (const TRTFRow& R : D.Rows())
            if (R.Edges() == TEdges{1900, 4530, 7090, 9920, 11000})
                Out.append(R);
        return Out;
    };
    // The table is padded to twelve party rows under its header: 0 and 1 parties both give 13
    // rows, while 13 parties give 14, so nobody is cut off.
    QList<TRTFRow> Rows = PartyRows(0);
    ASSERT_EQ(Rows.size(), 13);
    EXPECT_EQ(Rows[0].Texts(), (QStringList{QStringLiteral("Expert type"), QStringLiteral("Party name"),
                                            QStringLiteral("Solicitor"), QStringLiteral("Certificate ref"),
                                            QStringLiteral("Apportioned %")}));
    for (int r = 1; r < 13; ++r)
        EXPECT_TRUE(Rows[r].Text().isEmpty()) << r;

    Rows = PartyRows(1);
    ASSERT_EQ(Rows.size(), 13);
    EXPECT_EQ(Rows[1].Texts(), (QStringList{QStringLiteral("Type 0"), QStringLiteral("Party 0"),
                                            QStringLiteral("Sol 0"), QStringLiteral("Cert 0"),
                                            QStringLiteral("50% {a}\\b")}));
    EXPECT_EQ(Rows[1].Cells[4].Paras[0].Align, 'c');
    EXPECT_EQ(Rows[1].Cells[0].Paras[0].Align, 'l');

    // Party numbers start at 0, so the thirteenth party is Party 12 and stands in row 13, just
    // after the header and twelve others.
    Rows = PartyRows(13);
    ASSERT_EQ(Rows.size(), 14);
    EXPECT_EQ(Rows[13].Cells[1].Text(), QStringLiteral("Party 12"));
    EXPECT_TRUE(RTFVisibleText(Rtf).contains(QStringLiteral("Where there is a joint instruction of an expert")));
}

TEST_F(SupportingTables, AnAdvocacySchemeLineDescribesTravelAndItsFlags)
{
    TCCMSPart* P = HandPart(cnpCare2010);
    auto Make = [&](const char* Activity, const char* Distance, const char* Reasons) {
        // Each line made here also goes into the part's hearing list, so the table exported at the
        // end of the test holds all of them in the order they were made.
        TCCMSSchItem* L = HandLine(P, P->FASHearings(), Activity);
        L->SetFASTravelDistance(QString::fromUtf8(Distance));
        L->SetFASTravelReasons(QString::fromUtf8(Reasons));
        return L;
    };
    // Initialisers in braces are evaluated from left to right, so the order of the cases is also
    // the order of the table's rows: the third case is row 3.
    const struct
    {
        TCCMSSchItem* Line;
        // The expected text is RTF and not what a reader sees: 7b and 7d are the hexadecimal codes
        // of the opening and closing brace.
        const char* Rtf;
    } Cases[] = {
        {Make("Exceptional Travel", "12 miles", ""), "Exceptional Travel (Distance: 12 miles)"},
        {Make("Exceptional Travel", "", "No train"), "Exceptional Travel (No train)"},
        {Make("Exceptional Travel", "3", "Late {x}"), "Exceptional Travel (Distance: 3 - Late \\'7bx\\'7d)"},
        {Make("Exceptional Travel", "", ""), "Exceptional Travel"},
        {Make("Hearing", "12", "Ignored"), "Hearing"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(TCCMSSupportingDocumentation::FASDescription(C.Line).Rtf(), QString::fromUtf8(C.Rtf));

    TCCMSSchItem* Flags = Make("Hearing", "", "");
    // Each flag that is set adds a paragraph of its own after the activity, beginning with a plus
    // sign.
    Flags->SetAllegationsOfHarm(true);
    Flags->SetExpertCrossExamined(true);
    EXPECT_EQ(TCCMSSupportingDocumentation::FASDescription(Flags).Rtf(),
              QStringLiteral("Hearing\\par + Allegations of significant harm\\par + Experts Cross Examined"));
    Flags->SetClientDifficulty(true);
    // Under this scheme the flags are no longer listed, although three are set by now; the line's
    // description follows in square brackets instead.
    Flags->SetFeeScheme(cfsVHCC);
    Flags->SetDescription(QStringLiteral("Day {2}"));
    EXPECT_EQ(TCCMSSupportingDocumentation::FASDescription(Flags).Rtf(), QStringLiteral("Hearing\\par [Day \\'7b2\\'7d]"));

    const TRTFDocument D = Write([&] { T->ExportFAS(&Claim(), P); });
    const QList<TRTFRow> Rows = Table(D, Hearings);
    // Five cases and the line with the flags make six lines; the header and the total bring the
    // table to eight rows, which is five plus three.
    ASSERT_EQ(Rows.size(), int(std::size(Cases)) + 3);
    EXPECT_EQ(Rows.at(3).Cells[3].Text(), QStringLiteral("Exceptional Travel (Distance: 3 - Late {x})"));
    // Row 6 is the line with the flags, and the paragraph break in its description reads as a
    // space in the cell's text.
    EXPECT_EQ(Rows.at(6).Cells[3].Text(), QStringLiteral("Hearing [Day {2}]"));
    EXPECT_TRUE(Table(D, NonHearings).isEmpty()) << "an empty list gives no table";
}

TEST_F(SupportingTables, TheCourtsTableLeavesOutTheProfitSummaryOnlyWhenAsked)
{
    TCCMSPart* P = Full(cnpChildren2010);
    for (const auto& [LeaveOut, Lines] : {std::pair{false, 2}, std::pair{true, 1}}) {
        // LeaveOut is a structured binding, which lambdas could not capture directly before C++20;
        // the capture with an initialiser gives the lambda a copy under the same name.
        const TRTFDocument D = Write([&, LeaveOut = LeaveOut] { T->ExportAssessedCosts(&Claim(), P, LeaveOut); });
        const QList<TRTFRow> Rows = Table(D, QStringLiteral("Costs Assessed By The Court"));
        // The header and the lines only, as this table has no total row. The court's own line is
        // therefore last whether or not the profit summary stands above it.
        ASSERT_EQ(Rows.size(), Lines + 1) << LeaveOut;
        EXPECT_EQ(Rows.last().Cells[1].Text(), QStringLiteral("Court Assess Cost LA"));
        EXPECT_EQ(Rows[0].Edges(), (TEdges{500, 8130, 8740, 9930, 11000}));
    }
    // For this claim type the same table is headed Summary of Bill.
    Claim().SetClaimType(cctCourtBillSummaryFAS);
    const TRTFDocument D = Write([&] { T->ExportAssessedCosts(&Claim(), P, false); });
    EXPECT_EQ(Titles(D), QStringList{QStringLiteral("Summary of Bill")});
}

TEST_F(SupportingTables, OnlyTheAssessedNaturesPartGetsItsSectionsAndTheCourtsTableComesOnce)
{
    Claim().SetClaimType(cctCourt);
    Claim().SetAssessedNatureOfProceedings(cnpPrivatelaw);
    // The summary is switched off so that neither its title nor its page break enters the counts
    // below.
    Claim().SetSDPricingSummary(false);
    Full(cnpNonFamily);
    Full(cnpPrivatelaw);
    Full(cnpImmigration);
    TRTFDocument D = Export();
    int Breaks = 0;
    for (const auto& S : D.Sections)
        for (const auto& B : S.Body)
            Breaks += int(B.BeginsPage());
    // The part of another nature writes nothing after its page break, so
    // the next part's break is not written: that would leave a page blank.
    EXPECT_EQ(Breaks, 2) << "every part that writes keeps its page";
    QStringList Headings;
    for (const TRTFRow& R : D.Rows())
        if (R.Text().startsWith(QStringLiteral("Claim No. ")))
            Headings.append(R.Text());
    // Parts are numbered by their place in the claim and not by what is printed, so the only part
    // shown is still No. 2.
    EXPECT_EQ(Headings, QStringList{QStringLiteral("Claim No. 2 - ") + kr::NatureOfProceedingsStr(cnpPrivatelaw)});
    EXPECT_EQ(Titles(D), QStringList{QStringLiteral("Costs Assessed By The Court")});

    // Two parts asking for it: the second has its work instead.
    CCMS().Clear();
    // Both parts have the assessed nature. The first uses up the court's table, and the second
    // falls back to its hourly and routine work.
    Full(cnpPrivatelaw);
    Full(cnpPrivatelaw);
    D = Export();
    EXPECT_EQ(Titles(D).join(u'|'),
              QStringLiteral("Costs Assessed By The Court|Schedule of work done|Routine work done"));
}

TEST_F(SupportingTables, CaseTextStandsAsTypedAndTheActualProfitTakesAPoint)
{
    // Braces and the backslash are control characters in RTF, so this text comes through only if
    // each field that prints it escapes it.
    const QString Odd = QStringLiteral("Odd {1}\\2");
    TCCMSPart* P = HandPart(cnpCare2010);
    TCCMSSchItem* Fee = HandLine(P, P->FixedFees(), "Solicitors Fixed Fee");
    Fee->SetCode(QStringLiteral("Half"));
    Fee->SetActualprofitCost(Money("1234.5"));
    TCCMSSchItem* Work = HandLine(P, P->Items(), "Attendance {x}");
    Work->SetFeeEarnerInitials(Odd);
    Work->SetDescription(Odd);
    Work->SetAdditionalInfo(true);
    TCCMSSchItem* Travel = HandLine(P, P->FASHearings(), "Exceptional Travel");
    Travel->SetFASTravelReasons(Odd);
    Travel->SetCourtType(Odd);
    // This line is not printed for the claim type in force during the loop; it is looked for only
    // after the claim becomes an assessed one.
    TCCMSSchItem* Fee2 = HandLine(P, P->AssessedCosts(), "Fee \\ {y}");
    (void)Fee2;
    CCMS().AddJointExperts(QStringLiteral("A|B|C|D|") + Odd + u'|');
    HandLine(P, P->ExpertsList(), "Expert", dtMiscDisbs);

    for (const char* Locale : {"en_GB", "de_DE"}) {
        SCOPED_TRACE(Locale);
        // A default-constructed QLocale copies the default in force. It is put back straight after
        // the export, before the fatal check below, so a failure cannot leave the German locale
        // set for later tests.
        const QLocale Was;
        QLocale::setDefault(QLocale(QString::fromLatin1(Locale)));
        const TRTFDocument D = Export();
        QLocale::setDefault(Was);
        const QList<TRTFRow> FeeRows = Table(D, QStringLiteral("CPGFS Fixed Fee"));
        ASSERT_GE(FeeRows.size(), 2);
        EXPECT_EQ(FeeRows[1].Cells[1].Text(), QStringLiteral("Solicitors Fixed FeeHalf"));
        // German writes 1234,50 with a comma; the figure must keep its point and its two decimals
        // in both locales.
        EXPECT_EQ(FeeRows[1].Cells[2].Text(), QStringLiteral("1234.50"));
        const QString Text = RTFVisibleText(Rtf);
        for (const QString& Typed : {QStringLiteral("Attendance {x} - Odd {1}\\2"), Odd + u'|',
                                     QStringLiteral("Exceptional Travel (Odd {1}\\2)")})
            EXPECT_TRUE(Text.contains(Typed)) << Typed.toStdString();
        // The visible text holds the odd string but the raw RTF must not, for there an unescaped
        // brace would open a group and the backslash would begin a control word.
        EXPECT_FALSE(Rtf.contains(Odd));
    }
    // With an assessed claim the court's line stands as typed too.
    Claim().SetClaimType(cctCourt);
    // The assessed nature must be that of the part, or the part would write nothing and the
    // court's line would be missing.
    Claim().SetAssessedNatureOfProceedings(cnpCare2010);
    Export();
    EXPECT_TRUE(RTFVisibleText(Rtf).contains(QStringLiteral("Fee \\ {y}")));
}

} // namespace

// Version 3 of the family case plan: the document's sections in order, the
// certificate block, the hearings table, the previous-firm questions, the
// future stages with the details of scheme hearings, and Appendix 1.

#include "legalaid/caseplans/tests/familyplancase.h"

#include "core/bill/part.h"
#include "core/casefile/file.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/tokenservices.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/funding.h"
#include "core/model/matter.h"
#include "core/model/solicitor.h"
#include "core/work/counsel.h"
#include "legalaid/caseplans/caseplanfamilyv3.h"

namespace {

using kr::test::Amount;
using kr::test::Money;
using kr::test::RowWith;
using kr::test::TRTFCell;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

// The export wizard's choice of parts whose hearings the plan lists.
struct THearingChoice final : TExportWizardOptionsService
{
    // Zero-based positions in the bill's list of parts, not the parts' own numbers: {1} picks the
    // second part added, whose number is 2 in the tests below. Handed out by reference, so a test
    // can change the choice between two exports.
    QList<int32_t> Parts;
    TMultiItemListType Kind = milMultiLine;
    bool Notes() const override { return false; }
    const QList<int32_t>& CPHearingParts() const override { return Parts; }
    TMultiItemListType CPHearings() const override { return Kind; }
};

// Puts Choice in place of the installed wizard options for the length of one test and prepares a
// version 3 template on the plan. Tests that build the plan by hand with AddPlanPart and AddLine
// finish with Written(); the hearings tests fill the bill's own parts instead and finish with
// Export().
struct FamilyV3Plan : kr::test::FamilyPlanCase
{
    std::unique_ptr<TCasePlanFamilyV3Template> T;
    THearingChoice Choice;
    // The service that Choice displaced, kept only to be put back; the fixture does not own it.
    TExportWizardOptionsService* Before = nullptr;

    void SetUp() override
    {
        FamilyPlanCase::SetUp();
        Before = InstallExportWizardOptionsService(&Choice);
        T = MakeTemplate<TCasePlanFamilyV3Template>();
        Prepare(*T);
    }
    void TearDown() override
    {
        // Choice is a member and dies with the fixture, so the former service has to go back
        // before then, or the installed pointer would be left dangling for the next test.
        InstallExportWizardOptionsService(Before);
        FamilyPlanCase::TearDown();
    }
    TRTFDocument Written() { return CalculateAndWrite(*T); }
    // A hearing of the bill part, on Date.
    static void Hearing(TPart* P, const QString& Date, const QString& Text)
    {
        // The cast is unchecked and relies on the part's list making procedural steps. The list
        // keeps the new step, so nothing is freed here.
        auto* S = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
        S->SetProcType(stHearingWithoutCounsel);
        S->SetDate(Date);
        S->SetDescription(Text);
    }
    // The list decides where the expert is found: a pre-contract part keeps experts among its
    // disbursements, while the tests put a future one among the part's items. A Vat of "0" moves
    // the expert to the appendix's group without VAT, and the default rate of "0" is expected as
    // an empty rate cell.
    TCasePlanSchItem* Expert(TExportingList* List, TCasePlanPart* P, const QString& Who, const char* Net,
                             const char* Vat, const char* Rate = "0")
    {
        TCasePlanSchItem* L = AddLine(P, Who, rcPreparation, 0, Rate, ewtExpert, List);
        L->SetExpert(Money(Net));
        L->SetVATAmount(Money(Vat));
        return L;
    }
    // The CLS flag decides whether the appendix lists this counsel. The bill's list keeps the
    // object; the returned pointer is only for reading values back, such as the formatted rate.
    static TCounsel* Counsel(TBill& Bill, const QString& Name, bool CLS, const char* Rate)
    {
        auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        C->SetDescription(Name);
        C->SetCLS(CLS);
        C->SetRateStr(QString::fromLatin1(Rate));
        return C;
    }
};

// One part of each kind is added so that Parts 1, 2 and 3 all have something to print. Stage
// numbers do not follow part numbers: "Ahead" is the third part of the plan but is expected as
// Stage 2.
TEST_F(FamilyV3Plan, TheDocumentHasItsSectionsInOrder)
{
    AddLine(AddPlanPart(cptPre, 1, QStringLiteral("Before")), QStringLiteral("Attending client"));
    AddLine(AddPlanPart(cptPost, 2, QStringLiteral("Since")), QStringLiteral("Hearing"));
    AddLine(AddPlanPart(cptFuture, 3, QStringLiteral("Ahead")), QStringLiteral("Trial"))
        ->SetEvent(QStringLiteral("Final hearing"));
    // This part belongs to the schedules and is not made by AddPlanPart; the test gives it half an
    // hour of drafting and calculates it directly.
    TCasePlanPart* Costs = Plan->Schedules()->CostsPart();
    AddLine(Costs, QStringLiteral("Drafting the plan"), rcPreparation, 30);
    Costs->Calculate();
    Cur.Bill()->SetNarrative(QStringLiteral("The story"));
    // Braces open and close groups in RTF. The name reads back as "Firm {A}" only if the writer
    // escapes them; unescaped, they would vanish from the text or upset the nesting.
    Cur.MyFile()->Solicitor()->SetName(QStringLiteral("Firm {A}"));
    const TRTFDocument Doc = Written();
    // Many entries are only the start or a piece of a longer text, so wording after the quoted
    // piece is not pinned here.
    ExpectSoundPlan(Doc,
                    {"Case Plan (Family)",
                     "Certificate reference number(s)",
                     "Date of Case Plan:-",
                     "VHCC Registration Date:-",
                     "NAME OF CLIENT(S)",
                     "CASE INFORMATION",
                     "A. Summary of Case (as well as a detailed case history",
                     "The story",
                     "Number of Hearings & Advocates' Meetings",
                     "B. Objectives",
                     "E. Case Theory",
                     "CASE ACTIVITIES AND COSTS INFORMATION",
                     "Part 1 - Costs To-Date (pre contract costs) - ",
                     "1. Has the client been represented by a previous firm in these proceedings?",
                     "(Please Note that 15% Panel Membership Enhancement",
                     "Have you provided a Claim 1 for Pre",
                     "Part 2 - Costs already incurred post contract - ",
                     "Part 3 - Future Overall & Staged Costs - all figures exclusive of VAT",
                     "Stage 2 - Ahead",
                     "Disbs.",
                     "Please provide estimates of any disbursements to be incurred.",
                     "STAGE 2 TOTALS",
                     "Number of Hearings +",
                     "Part 4 - Preparation of Case Plan",
                     "Part 5 - Costs Summary",
                     "CASE MANAGEMENT INFORMATION",
                     "I confirm that a copy of this case plan has been sent to the client/children's guardian",
                     "Firm:  Firm {A}  Ref:",
                     "Please complete Appendix 1 to show the hourly rates of all experts and counsel instructed.",
                     "Expert Fees and Counsel Fees",
                     "Expert Fees subject to VAT",
                     "Expert Fees not subject to VAT",
                     "Grand Total",
                     "Counsel's Hourly Rate (if escaped FGF)",
                     "Please submit disbursement vouchers and counsel's fee notes"},
                    "version 3");
    // The list above names what must appear; these two headings must be absent from this version.
    EXPECT_FALSE(Doc.Text.contains(QStringLiteral("F. Rates applied")));
    EXPECT_FALSE(Doc.Text.contains(QStringLiteral("Part 1a")));
    EXPECT_TRUE(T->WantsHearingCount());
}

TEST_F(FamilyV3Plan, TheCertificateNumbersStandAsTypedMergedDownBesideTheDates)
{
    auto* Client = static_cast<TCaseParty*>(Cur.Bill()->CaseDetails()->Matter()->Parties()->Add(nullptr, -1));
    Client->SetPartyName(QStringLiteral("Ann"));
    Client->SetIsClient(true);
    Client->SetCasePartyType(cptReceiving);
    // Holds all three characters that RTF treats specially. Unescaped, "\x" would be read as a
    // control word and the braces as a group, and the number would come back shortened.
    Client->CLSFundingCertificate()->SetCertificateNumber(QStringLiteral("C{1}\\x"));
    AddLine(AddPlanPart(cptPre, 1), QStringLiteral("Work"));
    const TRTFDocument Doc = Written();
    const QList<TRTFRow> Rows = Doc.Rows();
    // The bound stops one row early because the body also reads the row below. The function
    // returns at the first date row, so the failure after the loop is reached only when no such
    // row exists.
    for (qsizetype i = 0; i + 1 < Rows.size(); ++i) {
        if (Rows[i].Texts().value(0) != QStringLiteral("Date of Case Plan:-"))
            continue;
        EXPECT_EQ(Rows[i].Edges(), (QList<int>{3000, 6000, 9000, 14000}));
        // The last cell spans both date rows: 'f' marks the first cell of a vertical merge and 'm'
        // the one merged into it. The numbers are therefore looked for in the upper row.
        EXPECT_EQ(Rows[i].Cells[3].VMerge, 'f');
        EXPECT_EQ(Rows[i].Texts().value(3), Plan->CertificateNos());
        // Equality with the plan's own string would also hold if both were empty, so the typed
        // number is looked for as well.
        EXPECT_TRUE(Rows[i].Texts().value(3).contains(QStringLiteral("C{1}\\x")));
        EXPECT_EQ(Rows[i + 1].Texts().value(0), QStringLiteral("VHCC Registration Date:-"));
        EXPECT_EQ(Rows[i + 1].Cells[3].VMerge, 'm');
        return;
    }
    FAIL() << "no date row";
}

// Two hearings share a row and an odd one leaves the right half empty, so the rows are half the
// hearings rounded up: 3 give 2, and 4 give 2 as well. The row with the count comes on top of
// these, which is why the table is expected to have Rows + 1.
TEST_F(FamilyV3Plan, TheHearingsTableHasOneRowForEachPairOfHearings)
{
    struct Case
    {
        const char* Name;
        int Hearings;
        int Rows;
    } Cases[] = {{"none", 0, 0}, {"three", 3, 2}, {"four", 4, 2}};
    for (const Case& C : Cases) {
        // Parts of the previous case have to go, because the choice below is position 0: with the
        // empty part of "none" still in front, the "three" case would list that part and find no
        // hearings.
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
        TPart* P = AddPart(cppPreCasePlan, 1);
        // The leading zero is fixed in the pattern, so the dates are well formed for up to nine
        // hearings.
        for (int i = 0; i < C.Hearings; ++i)
            Hearing(P, QStringLiteral("0%1/02/2020").arg(i + 1), QStringLiteral("Hearing {%1}").arg(i + 1));
        Choice.Parts = {0};
        const TRTFDocument Doc = Export(*T);
        // The eight right edges identify the table's rows. Cell 1 of the first row holds the
        // count; in the rows below, cells 3 and 4 hold a hearing's type and date, cell 5 is the
        // spacer, and cells 6 and 7 hold the next hearing.
        const QList<TRTFRow> Table = RowsWithEdges(Doc, {3000, 4500, 5000, 7500, 9000, 9100, 11600, 13100});
        ASSERT_EQ(Table.size(), C.Rows + 1) << C.Name;
        EXPECT_EQ(Table[0].Texts().value(1), QString::number(C.Hearings)) << C.Name;
        QStringList Listed;
        for (qsizetype r = 1; r < Table.size(); ++r)
            Listed << Table[r].Texts().mid(3);
        // Built in groups of five per row: a filler, then type and date twice. With three hearings
        // the second group is filler, "Hearing {3}", "03/02/2020" and two empty texts for the
        // missing fourth.
        QStringList Expected;
        for (int i = 0; i < C.Rows * 2; ++i) {
            if (i % 2 == 0)
                Expected << QString();
            Expected << (i < C.Hearings ? QStringLiteral("Hearing {%1}").arg(i + 1) : QString())
                     << (i < C.Hearings ? QStringLiteral("0%1/02/2020").arg(i + 1) : QString());
        }
        // Each row: the type and date of a hearing, a spacer, the next.
        QStringList Rows;
        // Drops each group's filler and sets an empty spacer between its pairs, to match the five
        // cells read from the document. For the second row, i = 1, entries 6 and 7 go to the left
        // and 8 and 9 to the right.
        for (int i = 0; i < C.Rows; ++i)
            Rows << Expected.mid(i * 5 + 1, 2) << QString() << Expected.mid(i * 5 + 3, 2);
        EXPECT_EQ(Listed, Rows) << C.Name;
        // The count's box is closed by the first row's top rule.
        if (C.Rows > 0)
            EXPECT_TRUE(Table[1].Cells[1].Top.On) << C.Name;
    }
}

// The same template is exported three times and only the choice changes, so the choice has to be
// read anew at each export. With no part chosen the count row must still be there and show 0.
TEST_F(FamilyV3Plan, TheHearingsListedAreThoseOfThePartsChosen)
{
    TPart* First = AddPart(cppPreCasePlan, 1);
    TPart* Second = AddPart(cppPostCasePlanFuture, 2);
    Hearing(First, QStringLiteral("01/02/2020"), QStringLiteral("Directions"));
    Hearing(Second, QStringLiteral("02/03/2020"), QStringLiteral("Trial"));
    struct Case
    {
        QList<int32_t> Parts;
        QStringList Types;
    } Cases[] = {{{}, {}}, {{1}, {"Trial"}}, {{0, 1}, {"Directions", "Trial"}}};
    for (const Case& C : Cases) {
        Choice.Parts = C.Parts;
        const TRTFDocument Doc = Export(*T);
        const QList<TRTFRow> Table = RowsWithEdges(Doc, {3000, 4500, 5000, 7500, 9000, 9100, 11600, 13100});
        ASSERT_FALSE(Table.isEmpty());
        EXPECT_EQ(Table[0].Texts().value(1), QString::number(C.Types.size()));
        // Types stand in cells 3 and 6, dates in 4 and 7. Empty cells are skipped because a single
        // hearing leaves the right half of its row blank.
        QStringList Types;
        for (qsizetype r = 1; r < Table.size(); ++r)
            for (int c : {3, 6})
                if (!Table[r].Texts().value(c).isEmpty())
                    Types << Table[r].Texts().value(c);
        EXPECT_EQ(Types, C.Types);
    }
}

// All three questions get the same answer in a case, so each one's text is checked for every
// value. An unknown answer must leave nothing after the question.
TEST_F(FamilyV3Plan, ThePreviousFirmQuestionsCarryThePlansAnswers)
{
    struct Case
    {
        TClaim1Bool Answer;
        const char* Text;
    } Cases[] = {{cbYes, "Yes"}, {cbNo, "No"}, {cbUnknown, ""}};
    for (const Case& C : Cases) {
        Prepare(*T);
        Plan->SetPreviousSols(C.Answer);
        Plan->SetPreviousCostsIncl(C.Answer);
        Plan->SetPreviousSolsHCC(C.Answer);
        AddLine(AddPlanPart(cptPre, 1), QStringLiteral("Work"));
        const TRTFDocument Doc = Written();
        for (const char* Question : {"1. Has the client been represented by a previous firm in these proceedings?",
                                     "2. If yes, are the costs of the previous firm included below?",
                                     "3. If a previous firm has had conduct did they obtain a high cost contract?"}) {
            const QString Q = QString::fromUtf8(Question);
            const qsizetype At = Doc.Text.indexOf(Q);
            // Without a match the position is -1, and the text cut out below would start at a
            // meaningless place.
            ASSERT_GE(At, 0) << Question;
            // Takes what is left of the question's own line, up to the next line break. An answer
            // written in a following paragraph would not be found and would fail the Yes and No
            // cases.
            const QString After = Doc.Text.mid(At + Q.size()).section(u'\n', 0, 0).trimmed();
            EXPECT_EQ(After, QString::fromUtf8(C.Text)) << Question;
        }
    }
}

// The detail has up to three bracketed groups, in the order units, bolt-ons, travel; a group with
// nothing to say is left out altogether. Final hearings count days, with "1 day" in the singular,
// interim hearings and FDRs count units, and advocates' meetings show none. That is why the
// bolt-on and travel cases use an advocates' meeting: only the group under test can appear. Spaces
// and commas are compared exactly.
TEST_F(FamilyV3Plan, AHearingLineDescribesItsUnitsBoltOnsAndTravel)
{
    struct Case
    {
        const char* Name;
        TFASHearingType Type;
        const char* Units;
        int BoltOnPercentage;
        bool Harm, Understanding, Expert;
        bool Travel;
        int Days;
        const char* Distance;
        const char* Reasons;
        const char* Detail;
    } Cases[] = {
        {"a final hearing of one day", fhtFinal, "1", 0, false, false, false, false, 0, "", "", " (1 day)"},
        {"a final hearing of two days", fhtFinal, "2", 0, false, false, false, false, 0, "", "", " (2 days)"},
        {"an interim hearing of one unit", fhtInterim, "1", 0, false, false, false, false, 0, "", "", " (1 unit)"},
        {"an FDR of one and a half units", fhtFDR, "1.5", 0, false, false, false, false, 0, "", "", " (1.5 units)"},
        {"an advocates' meeting", fhtAdvocates, "2", 0, false, false, false, false, 0, "", "", ""},
        {"no units", fhtFinal, "0", 0, false, false, false, false, 0, "", "", ""},
        {"every bolt-on at 20%", fhtAdvocates, "0", 20, true, true, true, false, 0, "", "",
         " (20% Allegations of harm, Lack of understanding, Expert cross examined)"},
        {"one bolt-on without percentage", fhtAdvocates, "0", 0, false, true, false, false, 0, "", "",
         " (Lack of understanding)"},
        {"travel of two days", fhtAdvocates, "0", 0, false, false, false, true, 2, "", "", " (2 days)"},
        {"travel by distance and reason", fhtAdvocates, "0", 0, false, false, false, true, 0, "40 miles", "Remote",
         " (, 40 miles Remote)"},
        {"travel with days and reasons", fhtAdvocates, "0", 0, false, false, false, true, 1, "", "Remote",
         " (1 days, Remote)"},
        {"travel not claimed", fhtAdvocates, "0", 0, false, false, false, false, 2, "40 miles", "Remote", ""},
        {"travel claimed with nothing to say", fhtAdvocates, "0", 0, false, false, false, true, 0, "", "", ""},
        {"units, bolt-on and travel together", fhtFinal, "3", 10, true, false, false, true, 1, "5 km", "",
         " (3 days) (10% Allegations of harm) (1 days, 5 km )"},
    };
    for (const Case& C : Cases) {
        // A new line for every case, so no setting carries over. It belongs to no plan part, and
        // the static function needs neither a template nor a document.
        TCasePlanFASSchItem Line;
        Line.SetHearingType(C.Type);
        Line.SetHearingUnits(Money(C.Units));
        Line.SetBoltOnPercentage(C.BoltOnPercentage);
        Line.SetBoltOnAllegationsOfHarm(C.Harm);
        Line.SetBoltOnLackOfUnderstanding(C.Understanding);
        Line.SetBoltOnExpertCrossExamined(C.Expert);
        Line.SetTravel(C.Travel);
        Line.SetTravelDays(C.Days);
        Line.SetTravelDistance(QString::fromUtf8(C.Distance));
        Line.SetTravelReasons(QString::fromUtf8(C.Reasons));
        EXPECT_EQ(TCasePlanFamilyV3Template::FASHearingDetail(Line), QString::fromUtf8(C.Detail)) << C.Name;
    }
}

// Four kinds of line go into one stage: a scheme claim, scheme travel, a scheme lump sum and
// ordinary work without a rate. They share one event, so no spacer rows appear among the five rows
// counted below.
TEST_F(FamilyV3Plan, AFutureStageWritesSchemeLinesWithTheirDetailAndLeavesEmptyCellsEmpty)
{
    TCasePlanPart* P = AddPlanPart(cptFuture, 1);
    // C++ halves the backslashes, so the description ends in RTF's own paragraph command. This one
    // must pass through as a command, whereas the header and event set below must be escaped.
    auto* Claim = AddLine<TCasePlanFASSchItem>(P, QStringLiteral("Costs claimed under FAS \\par"), rcAdvocacy, 0, "0");
    Claim->SetIsFAS(true);
    Claim->SetMiscType(cpmProc);
    Claim->SetEvent(QStringLiteral("Final {hearing}"));
    Claim->SetHeader(QStringLiteral("Head \\ {1}"));
    Claim->SetHearingType(fhtFinal);
    Claim->SetHearingUnits(Money("2"));
    Claim->SetHearingClaim(Money("400"));
    auto* Travel = AddLine<TCasePlanFASSchItem>(P, QStringLiteral("Travel"), rcAdvocacy, 0, "0");
    Travel->SetIsFAS(true);
    Travel->SetMiscType(cpmProc);
    Travel->SetEvent(QStringLiteral("Final {hearing}"));
    Travel->SetTravel(true);
    Travel->SetTravelDistance(QStringLiteral("40 {miles}"));
    Travel->SetTravelReasons(QStringLiteral("Court\\far"));
    Travel->SetTravelFee(Money("30"));
    // Has neither description nor time; for a scheme line with a lump sum the plan is expected to
    // supply the words "FAS Costs" itself.
    TCasePlanSchItem* Lump = AddLine(P, QString(), rcAdvocacy, 0, "0");
    Lump->SetIsFAS(true);
    Lump->SetLumpSum(Money("50"));
    Lump->SetEvent(QStringLiteral("Final {hearing}"));
    // Half an hour at a rate of 0: the time cell must be filled while the money cells stay empty
    // and do not show a zero.
    TCasePlanSchItem* Unpriced = AddLine(P, QStringLiteral("Reading {papers}"), rcPreparation, 30, "0");
    Unpriced->SetEvent(QStringLiteral("Final {hearing}"));
    const TRTFDocument Doc = Written();
    const QList<TRTFRow> Lines = RowsWithEdges(Doc, {2040, 5040, 6500, 8410, 10200, 11730, 12640, 14000});
    // The heading row of the columns, then the four lines.
    ASSERT_EQ(Lines.size(), 5);
    EXPECT_EQ(Lines[1].Texts().value(0), QStringLiteral("Final {hearing}"));
    // The scheme's own paragraph break stands; the header, the travel
    // distance and reasons read as typed.
    const TRTFCell& Work = Lines[1].Cells[1];
    ASSERT_GE(Work.Paras.size(), 2) << Work.Text().toStdString();
    // The three pieces come from different fields: the header, the description without its
    // paragraph command, and the detail that 2 units of a final hearing produce.
    EXPECT_EQ(Work.Text(), QStringLiteral("Head \\ {1} Costs claimed under FAS (2 days)"));
    EXPECT_EQ(Lines[1].Texts().value(2), QString()) << "a scheme line without time";
    EXPECT_FALSE(Lines[1].Texts().value(7).isEmpty());
    EXPECT_EQ(Lines[2].Texts().value(1), QStringLiteral("Travel (, 40 {miles} Court\\far)"));
    EXPECT_EQ(Lines[3].Texts().value(1), QStringLiteral("FAS Costs"));
    EXPECT_EQ(Lines[4].Texts().value(1), QStringLiteral("Reading {papers}"));
    EXPECT_FALSE(Lines[4].Texts().value(2).isEmpty()) << "an ordinary line's time";
    for (int c : {5, 6, 7})
        EXPECT_EQ(Lines[4].Texts().value(c), QString()) << "no profit, no rate, enhancement or total: " << c;
    EXPECT_TRUE(Doc.Text.contains(QStringLiteral("STAGE 1 TOTALS")));
}

TEST_F(FamilyV3Plan, AFutureStageShowsEachKeyEventOnceWithSpacersOfEightCells)
{
    struct Case
    {
        const char* Name;
        QStringList Events;
        QStringList Shown;
        int Spacers;
    } Cases[] = {
        {"two events of two lines", {"Hearing", "Hearing", "Appeal {1}", "Appeal {1}"}, {"Hearing", "Appeal {1}"}, 1},
        {"a new event on the last line has no spacer", {"Hearing", "Appeal"}, {"Hearing", "Appeal"}, 0},
        {"three events", {"A", "B", "C", "C"}, {"A", "B", "C"}, 2},
    };
    for (const Case& C : Cases) {
        const TKeyEvents Seen = KeyEventsOf(*T, C.Events, {2040, 5040, 6500, 8410, 10200, 11730, 12640, 14000}, true);
        EXPECT_EQ(Seen.Shown, C.Shown) << C.Name;
        EXPECT_EQ(Seen.Spacers, C.Spacers) << C.Name;
    }
}

TEST_F(FamilyV3Plan, AppendixOneListsExpertsByVATAndLegalAidCounselOfThePlansOwnBill)
{
    TCasePlanPart* Pre = AddPlanPart(cptPre, 1);
    AddLine(Pre, QStringLiteral("Work"));
    TCasePlanPart* Future = AddPlanPart(cptFuture, 2);
    // Added before the other experts but expected after them: the order follows the plan's parts,
    // not the order of creation.
    Expert(Future->Items(), Future, QStringLiteral("Future expert"), "300", "60", "90");
    Expert(Pre->DisbsList(), Pre, QStringLiteral("Doctor {A}"), "100", "20", "80");
    Expert(Pre->DisbsList(), Pre, QStringLiteral("Overseas expert"), "250", "0");
    // A disbursement in the same list as the experts; its work type has to keep it out of both the
    // expert lines and the totals.
    AddLine(Pre, QStringLiteral("Court fee"), rcPreparation, 0, "0", ewtDisb, Pre->DisbsList())
        ->SetDisbursement(Money("55"));
    const TCounsel* LegalAid = Counsel(*Cur.Bill(), QStringLiteral("Legal aid counsel {K}"), true, "150");
    Counsel(*Cur.Bill(), QStringLiteral("Private counsel"), false, "300");

    QStringList Order;
    // The function returns one sequence with both VAT groups mixed; the split into two groups
    // shows only in the written table.
    for (TExportingSchItem* L : TCasePlanFamilyV3Template::AppendixExpertLines(Plan))
        Order << L->Description();
    EXPECT_EQ(Order, (QStringList{"Doctor {A}", "Overseas expert", "Future expert"}));

    const TRTFDocument Doc = Written();
    QStringList Table;
    for (const TRTFRow& R : RowsWithEdges(Doc, {8000, 10000, 12000, 14000}))
        Table << R.Texts().join(u'|');
    // Subject to VAT: 100 + 300 = 400 net and 20 + 60 = 80 VAT. Not subject: 250. The grand total
    // is 400 + 250 = 650 with the same 80 of VAT. Adjacent bars stand for empty cells, and the
    // private counsel must not appear.
    const QStringList Expected{
        "Expert Fees subject to VAT|Hourly Rate|NET|VAT",
        "Doctor {A}|" + Amount("80") + u'|' + Amount("100") + u'|' + Amount("20"),
        "Future expert|" + Amount("90") + u'|' + Amount("300") + u'|' + Amount("60"),
        "Sub Total||" + Amount("400") + u'|' + Amount("80"),
        "Expert Fees not subject to VAT|||",
        "Overseas expert||" + Amount("250") + "|",
        "Sub Total||" + Amount("250") + "|",
        "Grand Total||" + Amount("650") + u'|' + Amount("80"),
        "Counsel's Hourly Rate (if escaped FGF)|||",
        "Legal aid counsel {K}|" + LegalAid->RateStr() + "||",
    };
    EXPECT_EQ(Table, Expected);
}

// The second bill is added to the same file while the first stays the open one. Counsel must come
// from the bill that owns the plan, so each bill gets one with a telling name.
TEST_F(FamilyV3Plan, APlanOfAnotherBillListsItsOwnCounsel)
{
    Counsel(*Cur.Bill(), QStringLiteral("Counsel of the open bill"), true, "100");
    auto* Other = static_cast<TBill*>(Cur.MyFile()->Bills()->Add(nullptr, -1));
    ASSERT_NE(Other, Cur.Bill());
    Counsel(*Other, QStringLiteral("Counsel of the plan's bill"), true, "200");
    // The fixture's Plan is redirected before Prepare and AddPlanPart, which take no plan as an
    // argument. Redirecting it later would leave the template prepared for the open bill's plan.
    Plan = dynamic_cast<TCasePlan*>(Other->CaseDetails()->CasePlan());
    ASSERT_NE(Plan, nullptr);
    Prepare(*T);
    AddLine(AddPlanPart(cptPre, 1), QStringLiteral("Work"));
    const TRTFDocument Doc = Written();
    EXPECT_TRUE(Doc.Text.contains(QStringLiteral("Counsel of the plan's bill")));
    EXPECT_FALSE(Doc.Text.contains(QStringLiteral("Counsel of the open bill")));
}

} // namespace

// The single-advocate form's last pages: G, counsel's fees claimed under
// the advocacy scheme, and J, the claim for final payment with its framed
// box of check boxes and text fields and its groups of counsel accounts.

#include "legalaid/eventplans/tests/eventplancase.h"

#include "core/casefile/file.h"
#include "core/model/caseparty.h"
#include "core/model/funding.h"
#include "core/model/matter.h"
#include "core/model/solicitor.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/exportphrase.h"
#include "legalaid/caseplans/caseplanwording.h"
#include "legalaid/claim1.h"
#include "legalaid/eventplans/singleadvocate.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using kr::test::RowWith;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;
using TFinalPaymentForm = TCasePlanEventsSingleAdvocatev1Template;

// Braces and the backslash are RTF's own control characters, so this text reads back unchanged
// only if the writer escapes it.
const QString TextWithBraces = QStringLiteral("a{b}c\\d");
const char* const JHeading = "J. Only to be used on conclusion of the case for final payment";
const char* const GHeading = "G. Counsel claims under the Family Advocacy Scheme (FAS)";

// Tests build the parts they need, call Written, and cut section G or J out of the parsed document
// with the static helpers. Row numbers in the tests therefore count from the section's heading,
// not from the top of the document.
struct SingleAdvocateLastPages : kr::test::EventPlanCase
{
    // The whole form for the plan as fed; Adjust runs between the feed and
    // the writing. Every row as many cells as definitions, braces balanced.
    TRTFDocument Written(const std::function<void()>& Adjust = {})
    {
        // A new template for each call lets a test write the form several times in a loop, with
        // the plan, claim or writer changed in between.
        auto T = MakeTemplate<TFinalPaymentForm>();
        Feed(*T);
        // Adjust is for changes to what the feed has put in the plan, such as marking a fed line
        // as counsel's expenses, so it has to run after Feed and before Write.
        if (Adjust)
            Adjust();
        const TRTFDocument Doc = Write(*T);
        kr::test::ExpectWellFormedRows(Rtf);
        return Doc;
    }
    // J's rows: from its heading to the end of the document.
    static QList<TRTFRow> FinalPayment(const TRTFDocument& Doc)
    {
        // The first row whose whole text equals the heading starts the section. Without one the
        // helper records a failure and returns an empty list, so callers assert the row count
        // before they index.
        const QList<TRTFRow> Rows = Doc.Rows();
        for (qsizetype i = 0; i < Rows.size(); ++i)
            if (Rows[i].Text() == QString::fromLatin1(JHeading))
                return Rows.mid(i);
        // ADD_FAILURE is used because the ASSERT macros return without a value and so cannot stand
        // in a function that returns a list.
        ADD_FAILURE() << "no section J";
        return {};
    }
    // G's rows: from its heading to its total.
    static QList<TRTFRow> CounselClaims(const TRTFDocument& Doc)
    {
        // An empty Out also means that the heading has not been met yet: rows are skipped until it
        // turns up, and from then on each row is taken, whatever its text. The test is startsWith
        // because the heading's cell has a second line below it.
        QList<TRTFRow> Out;
        for (const TRTFRow& R : Doc.Rows()) {
            if (Out.isEmpty() && !R.Text().startsWith(QString::fromLatin1(GHeading)))
                continue;
            Out << R;
            // The total is known by its label and its two edges together, so a row that merely
            // begins with the word Total does not end the section early.
            if (R.Texts().value(0) == QStringLiteral("Total") && R.Edges() == QList<int>{7940, 10000})
                break;
        }
        EXPECT_FALSE(Out.isEmpty()) << "no section G";
        return Out;
    }
    // The text a cell's first paragraph holds, blanks kept.
    static QString Raw(const TRTFRow& R, int Cell) { return R.Cells.value(Cell).Paras.value(0).Text(); }
    // The counsel account rows of J (labelled "Account number").
    static QList<qsizetype> AccountRows(const QList<TRTFRow>& Rows)
    {
        // The results are indices into the list passed in, so the caller can reach the rows below
        // an account row: the amounts at +1 and the full-width row at +2. The label is in cell 1
        // because cell 0 is the narrow strip at the left of the box.
        QList<qsizetype> Out;
        for (qsizetype i = 0; i < Rows.size(); ++i)
            if (Rows[i].Texts().value(1) == QStringLiteral("Account number"))
                Out << i;
        return Out;
    }
    // A hearing of counsel paid as a graduated fee in a current part.
    TProceduralStep* CounselHearing(TPart* P, const QString& Brief)
    {
        // One hearing gets one fee disbursement, so n hearings give n lines in G, less those
        // marked as counsel's expenses.
        TProceduralStep* St = Hearing(P, Brief, true, false, true);
        St->SetCounselFGF(true);
        Disb(St, QStringLiteral("Fee"), "250", "50", 0);
        return St;
    }
};

// ---- G ---------------------------------------------------------------------------------------

TEST_F(SingleAdvocateLastPages, CounselClaimsOpenTheLastSectionLeftAlignedAndKeepThirtyFourRows)
{
    // Listed is the number of counsel lines expected in G, not the number of hearings fed: in the
    // second case three hearings give two lines, because the one marked as expenses drops out.
    struct Case
    {
        const char* Name;
        int Hearings;   // graduated-fee counsel hearings
        bool PartBreak; // over two current parts with their headings
        bool Expense;   // the second line of the first part is counsel's expenses
        int Listed;     // lines shown
    } Cases[] = {
        {"no counsel lines", 0, false, false, 0},
        {"three lines, one counsel's expenses", 3, false, true, 2},
        {"part headings count towards the rows", 3, true, false, 3},
        {"forty lines: never cut", 40, false, false, 40},
    };
    // The counsel's name as typed.
    static_cast<TCounsel*>(Cur.Bill()->Counsel()->ItemAt(0))->SetDescription(QStringLiteral("Counsel {J} \\ Jones"));
    for (const Case& C : Cases) {
        // The parts of the previous case must go first, or their hearings would be listed again
        // and upset the counts.
        ClearParts();
        kr::test::TPartBreakSwitch Switch;
        Switch.On = C.PartBreak;
        // Both parts are made in every case, but without the part break only the first gets
        // hearings, and the empty second one must add no row to G.
        TPart* Parts[] = {EventsPart(cppPreCasePlan, 1), EventsPart(cppPreCasePlan, 2)};
        const int Headings = C.PartBreak ? 2 : 0;
        // With the part break the hearings alternate: 0 and 2 go to the first part and 1 to the
        // second, so each part has a line to stand under its heading. The braces and backslash in
        // the brief test the escaping.
        for (int i = 0; i < C.Hearings; ++i)
            CounselHearing(Parts[C.PartBreak ? i % 2 : 0], QStringLiteral("IRH {%1} \\x").arg(i));
        const TRTFDocument Doc = Written([&] {
            // Item 1 is the second line, counting from zero. It is looked up inside the callback
            // so that the plan part is the one just fed.
            if (C.Expense)
                static_cast<TCasePlanSchItem*>(PlanPart(0)->DisbsList()->GetItem(1))->SetCounselExpenses(true);
        });
        // G opens the last section, on its first page.
        const TRTFRow* First = nullptr;
        // The body mixes rows with other blocks, so the loop looks for the first row and ignores
        // what stands before it. The pointer refers into Doc and is valid as long as Doc is.
        for (const auto& B : Doc.Sections.last().Body)
            if (B.IsRow) {
                First = &B.Row;
                break;
            }
        ASSERT_NE(First, nullptr);
        EXPECT_TRUE(First->Text().startsWith(QString::fromLatin1(GHeading))) << C.Name;

        const QList<TRTFRow> Rows = CounselClaims(Doc);
        // At least heading, spacer, column heads and total must be there, since the checks below
        // index rows 0 and 2 directly.
        ASSERT_GE(Rows.size(), 4) << C.Name;
        EXPECT_EQ(Rows[0].Edges(), QList<int>{10000});
        EXPECT_EQ(Rows[0].Cells[0].Paras[0].Align, 'l') << C.Name;
        EXPECT_EQ(Rows[0].Cells[0].Paras[0].Text(),
                  QString::fromLatin1(GHeading) + QStringLiteral("\nNot Required Where No FAS Fees Claimed"));
        EXPECT_TRUE(Rows[0].RunWith(QStringLiteral("Not Required"))->Bold);
        EXPECT_EQ(Rows[2].Texts(), (QStringList{QStringLiteral("Date"), QStringLiteral("Event"),
                                                QStringLiteral("Name and Account No."),
                                                QStringLiteral("Cost/Estimate (exclusive of VAT)")}));
        EXPECT_EQ(Rows[2].RunWith(QStringLiteral("(exclusive of VAT)"))->FontSize, 20);
        // Heading, spacer, column heads, the part headings and lines padded
        // to 34, total.
        EXPECT_EQ(Rows.size(), 3 + std::max(34, C.Listed + Headings) + 1) << C.Name;
        // Three lines and two part headings leave 34 - 3 - 2 = 29 padding rows, which with the
        // spacer makes 30. Forty lines leave no padding and only the spacer.
        EXPECT_EQ(BlankRows(Rows), std::max(0, 34 - C.Listed - Headings) + 1) << C.Name; // and the spacer
        // A part heading is a filled row of one full-width cell. G's own heading has the same
        // shape, which is why the count starts after the first three rows.
        int HeadingRows = 0;
        for (const TRTFRow& R : Rows.mid(3))
            HeadingRows += R.Edges() == QList<int>{10000} && !R.Text().isEmpty();
        EXPECT_EQ(HeadingRows, Headings) << C.Name;
        int Listed = 0;
        for (const TRTFRow& R : Rows)
            if (R.Texts().value(1).startsWith(QStringLiteral("IRH"))) {
                // Case texts as typed.
                EXPECT_TRUE(R.Texts()[1].contains(QRegularExpression(QStringLiteral("^IRH \\{\\d+\\} \\\\x$"))))
                    << R.Texts()[1].toStdString();
                // The cell joins the counsel's name as typed to the account number with a dash.
                // The braces and backslash in the name must survive here too.
                EXPECT_EQ(R.Texts()[2], QStringLiteral("Counsel {J} \\ Jones - 1JJ01A")) << C.Name;
                EXPECT_EQ(R.Cells[3].Paras[0].Align, 'r');
                ++Listed;
            }
        EXPECT_EQ(Listed, C.Listed) << C.Name;
        // The total is compared with the plan's own figure, so this checks that the form prints
        // that figure and not how it is added up.
        EXPECT_EQ(Rows.last().Texts().value(1), Plan->Schedules()->CounselFGFEventsAmountStr()) << C.Name;
    }
}

TEST_F(SingleAdvocateLastPages, CounselClaimsDateIsTheDatePhraseAndAnEmptyPhraseLeavesTheLine)
{
    // These are the application's options, shared beyond this test, so a changed phrase would
    // carry over into other tests.
    TExportPhrase* Date = ApplicationExportOptions().CasePlanEP()->Date();
    ASSERT_NE(Date, nullptr);
    const QString Kept = Date->Phrase();
    // The destructor puts the old phrase back on each way out of the test, including the early
    // return of a failed ASSERT. The old text has to be read before the first SetPhrase.
    struct TRestore
    {
        TExportPhrase* P;
        QString Text;
        ~TRestore() { P->SetPhrase(Text); }
    } Restore{Date, Kept};
    CounselHearing(EventsPart(cppPreCasePlan, 1), QStringLiteral("IRH"));
    for (const QString& Phrase : {QStringLiteral("On |$DATA.Date[dd/mm/yy]$|"), QString()}) {
        Date->SetPhrase(Phrase);
        const QList<TRTFRow> Rows = CounselClaims(Written());
        const TRTFRow* Line = RowWith(Rows, QStringLiteral("IRH"));
        ASSERT_NE(Line, nullptr) << Phrase.toStdString();
        // An empty phrase empties only the date cell: the line itself is still found by its event
        // text.
        if (Phrase.isEmpty())
            EXPECT_EQ(Line->Texts()[0], QString());
        else
            EXPECT_EQ(Line->Texts()[0], QStringLiteral("On 12/03/19"));
    }
}

// ---- J ---------------------------------------------------------------------------------------

TEST_F(SingleAdvocateLastPages, TheWritersFormFieldsSettingComesBackWhenAFormRaises)
{
    // Both starting values are needed. A guard that simply switched the setting off at the end
    // would pass with false and fail with true.
    for (bool Was : {false, true}) {
        Source.Writer.SetDoFormFields(Was);
        // The guard is a local of the inner block, so its destructor runs while the exception
        // unwinds, before the setting is read again below.
        EXPECT_THROW(
            {
                const kr::eventplan::TFormFieldsOn On(&Source.Writer);
                EXPECT_TRUE(Source.Writer.DoFormFields());
                throw std::runtime_error("accessor failed");
            },
            std::runtime_error);
        EXPECT_EQ(Source.Writer.DoFormFields(), Was);
    }
}

TEST_F(SingleAdvocateLastPages, CounselGroupsHoldFiveLinesEach)
{
    // The count is the lines divided by five, rounded up, but at least one: 0 lines still give one
    // group, 5 fill it, 6 start a second and 16 need a fourth.
    const std::pair<int, int> Cases[] = {{0, 1}, {1, 1}, {2, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {16, 4}};
    for (const auto& [Lines, Groups] : Cases)
        EXPECT_EQ(TFinalPaymentForm::CounselGroupCount(Lines), Groups) << Lines;
}

TEST_F(SingleAdvocateLastPages, TheFinalPaymentFormIsOneFramedBoxOfFixedRows)
{
    AddPart(cppPreCasePlan, 1);
    const QList<TRTFRow> Rows = FinalPayment(Written());
    // Each row's edges and height (50: a short row), one counsel group.
    using E = QList<int>;
    // Each list holds the right-hand edges of a row's cells, so its length is also the number of
    // cells. Counsel has eight: a strip, the label, five accounts and another strip.
    const E Full{10500}, Question{8390, 8900, 9524, 10091, 10500}, Labelled{8390, 10400, 10500},
        Outcome{800, 6009, 6689, 10500}, Counsel{280, 1950, 3580, 5230, 6880, 8530, 10180, 10500};
    // Rows 0 to 13 are the questions, 14 to 26 the outcomes, 27 to 30 the counsel accounts and 31
    // to 37 the certification. The checks below and the tests that look up fields by row use these
    // indices, so a row added to the form shifts them all.
    const std::pair<E, int> Expect[] = {
        {Full, 0},     {Full, 0},     {Question, 0}, {Full, 50}, {Question, 0}, {Full, 0},
        {E{10091, 10500}, 0},         {Full, 50},    {Labelled, 0}, {Full, 50}, {Labelled, 0},
        {Full, 50},    {Question, 0}, {Full, 50},    {Full, 0},     {Full, 50}, {Full, 0},
        {Outcome, 0},  {Full, 0},     {Outcome, 0},  {Full, 0},     {Outcome, 0}, {Full, 0},
        {Outcome, 0},  {Full, 0},     {Outcome, 0},  {Full, 0},     {Full, 0},  {Counsel, 0},
        {Counsel, 0},  {Full, 0},     {Full, 0},     {Full, 0},     {Full, 0},
        {E{1850, 7690, 8427, 10468, 10500}, 0},      {Full, 0},     {E{1850, 10468, 10500}, 0},
        {E{1850, 10468, 10500}, 0},
    };
    // This must be fatal, because the loop indexes Expect by the form's own row number.
    ASSERT_EQ(Rows.size(), std::size(Expect));
    for (qsizetype i = 0; i < Rows.size(); ++i) {
        EXPECT_EQ(Rows[i].Edges(), Expect[i].first) << "row " << i + 1;
        EXPECT_EQ(Rows[i].Height, Expect[i].second) << "row " << i + 1;
        // The box's sides run down the page.
        EXPECT_TRUE(Rows[i].Cells.first().Left.On) << "row " << i + 1;
        EXPECT_TRUE(Rows[i].Cells.last().Right.On) << "row " << i + 1;
    }
    // The first box closes below the judge's question, the outcomes' box
    // below the fifth outcome, the certification's at the end.
    EXPECT_TRUE(Rows[1].Cells[0].Top.On);
    // The rule has to be on the short row 13 and not on the question above it, which shows that
    // the box closes once and in the right place.
    EXPECT_TRUE(Rows[13].Cells[0].Bottom.On && !Rows[12].Cells[0].Bottom.On);
    EXPECT_TRUE(Rows[14].Cells[0].Top.On);
    EXPECT_TRUE(Rows[26].Cells[0].Bottom.On && !Rows[24].Cells[0].Bottom.On);
    EXPECT_TRUE(Rows[27].Cells[0].Top.On);
    // The last row is split into three cells, and a gap in the closing line would show if one of
    // them lacked its bottom border.
    for (const auto& C : Rows.last().Cells)
        EXPECT_TRUE(C.Bottom.On);
    // Signature, date and name lines.
    EXPECT_EQ(Rows[34].Texts(), (QStringList{QStringLiteral("Signed:"), QString(), QStringLiteral("Date:"), QString(),
                                             QString()}));
    // Only the writing spaces are ruled: cell 1 for the signature and cell 3 for the date, with no
    // line under the label between them.
    EXPECT_TRUE(Rows[34].Cells[1].Bottom.On && !Rows[34].Cells[1].Top.On && !Rows[34].Cells[2].Bottom.On);
    EXPECT_TRUE(Rows[34].Cells[3].Bottom.On);
    EXPECT_TRUE(Rows[36].Cells[1].Bottom.On);
    // The questions, the outcomes and the wording.
    EXPECT_EQ(Rows[0].RunWith(QStringLiteral("J. Only"))->FontSize, 32);
    EXPECT_TRUE(Rows[0].RunWith(QStringLiteral("J. Only"))->Bold);
    const std::pair<int, const char*> Questions[] = {
        {2, "Is this the final bill on this certificate?"},
        {4, "Does this claim cover more than one certificate?"},
        {12, "Did the case conclude under a high court level judge?"},
    };
    for (const auto& [At, Text] : Questions) {
        // Cells 0, 2 and 4 hold the question, Yes and No. The cells between them are left out of
        // the comparison.
        const QStringList T = Rows[At].Texts();
        EXPECT_EQ((QStringList{T.value(0), T.value(2), T.value(4)}),
                  (QStringList{QString::fromLatin1(Text), QStringLiteral("Yes"), QStringLiteral("No")}));
    }
    EXPECT_EQ(Rows[5].Text(), QStringLiteral("If yes, please give the other case reference numbers:"));
    EXPECT_EQ(Rows[8].Texts().value(0), QStringLiteral("Account number:"));
    EXPECT_EQ(Rows[10].Texts().value(0), QStringLiteral("Date of final work on the case, excluding bill preparation:"));
    // Raw is used because it keeps blanks: the narrow last cell holds one space and is not empty.
    EXPECT_EQ(Raw(Rows[8], 2), QStringLiteral(" "));
    const QString Instruction = Rows[14].Text();
    EXPECT_TRUE(Instruction.startsWith(QStringLiteral("When answering the following questions, please use the "
                                                      "relevant codes referred to in the Certificate Outcomes "
                                                      "Checklist.")));
    EXPECT_TRUE(Instruction.endsWith(QString::fromLatin1(kr::caseplanwording::SingleAdvocateOutcomesChecklistAddress.Rtf)));
    EXPECT_EQ(Rows[14].Cells[0].Paras[0].Runs.value(0).FontSize, 24);
    EXPECT_EQ(Rows[16].Text(), QStringLiteral("Outcomes"));
    const char* const Outcomes[] = {"1.  At what stage did case end?", "2.  How did case end?",
                                    "3.  What was the result?", "4.  Was ADR proposed or used?",
                                    "5.  Were significant wider public benefits achieved?"};
    // The five outcomes stand on every second row, 17, 19, 21, 23 and 25, with a full-width row
    // after each.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Raw(Rows[17 + 2 * i], 1), QString::fromLatin1(Outcomes[i]));
        EXPECT_EQ(Raw(Rows[17 + 2 * i], 0), QStringLiteral(" "));
        EXPECT_TRUE(Rows[17 + 2 * i].Cells[2].Top.On && Rows[17 + 2 * i].Cells[2].Left.On);
    }
    EXPECT_TRUE(Rows[27].Text().startsWith(QStringLiteral("If the number of counsel claiming is more than one")));
    EXPECT_EQ(Rows[31].Text(), QStringLiteral("Certification"));
    EXPECT_EQ(Rows[31].RunWith(QStringLiteral("Certification"))->FontSize, 32);
    EXPECT_TRUE(Rows[32].Text().startsWith(
        QStringLiteral("I certify, on behalf of the payee, that the information provided is correct.")));
    EXPECT_TRUE(Raw(Rows[35], 0).startsWith(
        QStringLiteral("(Authorised Litigator.  The solicitor or litigator instructed must have a valid practising "
                       "certificate.")));
    EXPECT_TRUE(Raw(Rows[35], 0).endsWith(u')'));
    EXPECT_EQ(Rows[35].Cells[0].Paras[0].Runs.value(0).FontSize, 20);
    EXPECT_EQ(Rows[36].Texts().value(0), QStringLiteral("Name:"));
}

TEST_F(SingleAdvocateLastPages, TheCertificationAndItsSignatureBlockKeepTogether)
{
    AddPart(cppPreCasePlan, 1);
    const kr::test::TRTFKeptBlock Block = kr::test::KeptBlockFrom(Written(), QStringLiteral("Certification"));
    EXPECT_TRUE(Block.OwnTable) << "the block begins a table of its own";
    // These are J's rows 31 to 37, so Block.Rows[3] is the signature row, which is row 34 in the
    // test of the whole form.
    ASSERT_EQ(Block.Rows.size(), 7);
    EXPECT_TRUE(Block.Rows[1].startsWith(QStringLiteral("I certify")));
    EXPECT_TRUE(Block.Rows[3].startsWith(QStringLiteral("Signed:")));
    EXPECT_TRUE(Block.Rows[5].startsWith(QStringLiteral("Name:")));
    EXPECT_EQ(Block.Rows[6], QString()) << "the box's closing rule ends the block";
}

TEST_F(SingleAdvocateLastPages, TheBoxesFollowTheClaimsAnswers)
{
    struct Case
    {
        const char* Name;
        // The answer about further claims is the reverse of the question on the form: cbNo ticks
        // Yes for the final bill, cbYes ticks No, and cbUnknown ticks neither.
        TClaim1Bool Further;
        // Yes needs more than one client with a certificate. With none the claim still ticks No,
        // unlike the final bill question, which can stay open.
        int Clients; // client parties with a certificate
        bool HighCourt;
        bool FinalYes, FinalNo, MultiYes, MultiNo;
    } Cases[] = {
        {"final bill, one certificate", cbNo, 1, true, true, false, false, true},
        {"more to come, two certificates", cbYes, 2, false, false, true, true, false},
        {"no answer", cbUnknown, 0, false, false, false, false, true},
    };
    TMatter* Matter = Cur.Bill()->CaseDetails()->Matter();
    AddPart(cppPreCasePlan, 1);
    for (const Case& C : Cases) {
        // Deleting item 0 until the list is empty removes the parties of the case before, which
        // would otherwise count as further certificates.
        while (Matter->Parties()->Count() > 0)
            Matter->Parties()->Delete(0, true);
        for (int i = 0; i < C.Clients; ++i) {
            auto* Client = static_cast<TCaseParty*>(Matter->Parties()->Add(nullptr, -1));
            Client->SetIsClient(true);
            Client->CLSFundingCertificate()->SetCertificateNumber(QStringLiteral("C%1").arg(i));
        }
        Claim().SetFurtherClaims(C.Further);
        Plan->SetEventsFinalCourtType(C.HighCourt ? efcHigh : efcCounty);
        const TRTFDocument Doc = Written();
        const std::pair<const char*, bool> Boxes[] = {
            {"FinalBillYes", C.FinalYes},      {"FinalBillNo", C.FinalNo}, {"MultiCertificateYes", C.MultiYes},
            {"MultiCertificateNo", C.MultiNo}, {"HCJudgeYes", C.HighCourt}, {"HCJudgeNo", !C.HighCourt},
        };
        for (const auto& [Name, Checked] : Boxes) {
            const auto* Field = Doc.FindField(QString::fromLatin1(Name));
            ASSERT_NE(Field, nullptr) << C.Name << " " << Name;
            EXPECT_TRUE(Field->CheckBox) << Name;
            EXPECT_EQ(Field->Checked, Checked) << C.Name << " " << Name;
            // On J's page, the document's last.
            EXPECT_EQ(Field->Page, Doc.PageBreaks + 1) << Name;
        }
    }
}

TEST_F(SingleAdvocateLastPages, TextFieldsHoldTheCaseTextsVerbatimAndAnEmptyFieldShowsABlank)
{
    // Names, Cells and Expect run in parallel: the same index gives a field's name, its place in J
    // and its text. A new field needs an entry in all three.
    const QStringList Names{"OtherCerts",    "AccountNo",  "FinalWorkDate",   "OutcomeStage",
                            "OutcomeHow",    "OutcomeResult", "OutcomeADR",   "OutcomeBenefits",
                            "CertificationName"};
    // Where each field stands in J: row and cell.
    const std::pair<int, int> Cells[] = {{6, 0}, {8, 1}, {10, 1}, {17, 2}, {19, 2}, {21, 2}, {23, 2}, {25, 2}, {36, 1}};
    AddPart(cppPreCasePlan, 1);
    TMatter* Matter = Cur.Bill()->CaseDetails()->Matter();
    // The empty pass has to come first, because the filled one sets the claim's answers and
    // nothing clears them afterwards.
    for (bool Filled : {false, true}) {
        while (Matter->Parties()->Count() > 0)
            Matter->Parties()->Delete(0, true);
        QStringList Expect(Names.size(), QStringLiteral(" "));
        if (Filled) {
            // Only the second number is expected in the field for other certificates: the first,
            // MAIN, is the claim's own and is left out.
            for (const char* Number : {"MAIN", "C{2}\\3"}) {
                auto* Client = static_cast<TCaseParty*>(Matter->Parties()->Add(nullptr, -1));
                Client->SetIsClient(true);
                Client->CLSFundingCertificate()->SetCertificateNumber(QString::fromLatin1(Number));
            }
            Cur.MyFile()->Solicitor()->SetSupplierNo(1, QStringLiteral("0A{1}\\"));
            Claim().SetFinalWork(true);
            Claim().SetFinalWorkDateStr(QStringLiteral("03/04/2020"));
            Claim().SetOutcomeStage(cosBBeforeFinalHearing);
            Claim().SetOutcomeHow(cohAWithdrawnOnRecommendation);
            Claim().SetOutcomeResult(TClaim1OutcomeResult(1));
            Claim().SetOutcomeADR(TClaim1OutcomeADR(1));
            Claim().SetOutcomeBenefits(TClaim1OutcomeBenefits(1));
            Claim().SetCertificationName(TextWithBraces);
            // The outcome texts are read from the plan after the claim's answers have been set, so
            // they match what the form is about to print.
            Expect = QStringList{QStringLiteral("C{2}\\3"), QStringLiteral("0A{1}\\"), QStringLiteral("03/04/2020"),
                                 Plan->OutcomeStageStr(), Plan->OutcomeHowStr(), Plan->OutcomeResultStr(),
                                 Plan->OutcomeADRStr(), Plan->OutcomeBenefitsStr(), TextWithBraces};
            // Entries 3 to 7 are the five outcomes. An answer without a code would give the
            // comparison below nothing to prove, so the test stops here instead.
            for (const QString& Code : Expect.mid(3, 5))
                ASSERT_FALSE(Code.isEmpty());
        }
        // The fields must appear whichever way the writer is set beforehand, because the form
        // switches them on for itself.
        for (bool Was : {false, true}) {
            Source.Writer.SetDoFormFields(Was);
            const TRTFDocument Doc = Written();
            // The writer's own setting is back.
            EXPECT_EQ(Source.Writer.DoFormFields(), Was);
            const QList<TRTFRow> Rows = FinalPayment(Doc);
            ASSERT_EQ(Rows.size(), 38);
            for (qsizetype i = 0; i < Names.size(); ++i) {
                const auto* Field = Doc.FindField(Names[i]);
                ASSERT_NE(Field, nullptr) << Names[i].toStdString();
                EXPECT_FALSE(Field->CheckBox);
                EXPECT_EQ(Raw(Rows[Cells[i].first], Cells[i].second), Expect[i])
                    << Names[i].toStdString() << (Filled ? " filled" : " empty");
            }
        }
    }
}

TEST_F(SingleAdvocateLastPages, APlanWithoutCaseDetailsLeavesTheAnswersOpen)
{
    for (bool HighCourt : {false, true}) {
        // This plan is not connected to the fixture's bill. It is declared before the template, so
        // it is destroyed after it and the template does not outlive the plan it was given.
        TCasePlan Alone;
        Alone.SetEventsFinalCourtType(HighCourt ? efcHigh : efcCounty);
        auto T = MakeTemplate<TFinalPaymentForm>();
        T->SetTemplateVariables(&Alone);
        // The steps are called by hand because Feed would bring in the fixture's own case. Both
        // passes share one writer, so it is initialised in each of them before the fonts are
        // applied and the form is exported.
        Source.Writer.Initialise();
        T->ApplyFontSettings();
        T->RTFExport(&Alone);
        Rtf = QString::fromLatin1(Source.Writer.RTFBytes());
        kr::test::ExpectWellFormedRows(Rtf);
        const TRTFDocument Doc = kr::test::RTFStructure(Rtf);
        // Without case details both questions stay open. That differs from a claim with no
        // certificates, where the No box for several certificates is ticked.
        for (const char* Name : {"FinalBillYes", "FinalBillNo", "MultiCertificateYes", "MultiCertificateNo"})
            EXPECT_FALSE(Doc.FindField(QString::fromLatin1(Name))->Checked) << Name;
        // The judge question is still answered, because the court type is set on the plan itself.
        EXPECT_EQ(Doc.FindField(QStringLiteral("HCJudgeYes"))->Checked, HighCourt);
        EXPECT_EQ(Doc.FindField(QStringLiteral("HCJudgeNo"))->Checked, !HighCourt);
        const QList<TRTFRow> Rows = FinalPayment(Doc);
        ASSERT_EQ(Rows.size(), 38);
        // The final work date, two outcomes and the name.
        const std::pair<int, int> Empty[] = {{10, 1}, {17, 2}, {25, 2}, {36, 1}};
        for (const auto& [Row, Cell] : Empty)
            EXPECT_EQ(Raw(Rows[Row], Cell), QStringLiteral(" ")) << Row;
    }
}

TEST_F(SingleAdvocateLastPages, CounselAccountsStandInGroupsOfFiveOnlyWhenThereAreTwoOrMore)
{
    AddPart(cppPreCasePlan, 1);
    const std::pair<int, int> Cases[] = {{0, 1}, {1, 1}, {2, 1}, {5, 1}, {6, 2}, {11, 3}};
    for (const auto& [Lines, Count] : Cases) {
        // Lines is captured by an initialiser because C++17 does not let a lambda capture a
        // structured binding directly. The accounts are added after the feed, and the expected
        // counts hold only if those of the pass before are gone: 5 and then 6 lines must give two
        // groups, not three.
        const TRTFDocument Doc = Written([&, Lines = Lines] {
            for (int i = 1; i <= Lines; ++i)
                Plan->Schedules()->AddToCounselFeeList(QStringLiteral("AC{%1}\\").arg(i), Currency::FromPounds(100 * i));
        });
        const QList<TRTFRow> Rows = FinalPayment(Doc);
        const QList<qsizetype> Groups = AccountRows(Rows);
        ASSERT_EQ(Groups.size(), Count) << Lines;
        // Each further group adds three rows: accounts, amounts and a full-width row. Eleven lines
        // make three groups and 38 + 3 * 2 = 44 rows.
        EXPECT_EQ(Rows.size(), 38 + 3 * (Groups.size() - 1)) << Lines;
        for (qsizetype g = 0; g < Groups.size(); ++g) {
            const TRTFRow& Accounts = Rows[Groups[g]];
            const TRTFRow& Amounts = Rows[Groups[g] + 1];
            EXPECT_EQ(Amounts.Texts().value(1), QStringLiteral("Amount")) << Lines;
            EXPECT_EQ(Rows[Groups[g] + 2].Edges(), QList<int>{10500});
            for (int c = 0; c < 5; ++c) {
                // Counsel lines count from one across the groups, so the first cell of the second
                // group is 1 * 5 + 0 + 1 = 6.
                const int Line = int(g) * 5 + c + 1;
                // A single counsel line leaves the group blank, although the group itself is still
                // printed. From two lines on, each line fills its cell and the cells after the
                // last stay empty.
                const bool Shown = Lines >= 2 && Line <= Lines;
                const kr::test::TRTFCell& Account = Accounts.Cells[2 + c];
                // The line break before the account, even without one.
                ASSERT_EQ(Account.Paras.size(), 2) << Lines << " line " << Line;
                EXPECT_EQ(Account.Paras[1].Text(), Shown ? QStringLiteral("AC{%1}\\").arg(Line) : QString())
                    << Lines << " line " << Line;
                EXPECT_EQ(Amounts.Texts()[2 + c], Shown ? Plan->GetCounselAmount(Line) : QString())
                    << Lines << " line " << Line;
                EXPECT_EQ(Amounts.Cells[2 + c].Paras[0].Align, 'r');
            }
        }
        // The amounts above are compared with the plan's own strings, so this pins one of them to
        // a known figure: the second account was given 100 * 2 pounds.
        if (Lines >= 2)
            EXPECT_EQ(Plan->GetCounselAmount(2), QStringLiteral("200.00"));
    }
}

} // namespace

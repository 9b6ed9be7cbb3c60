// The CCMS supporting documentation: its page and claim set-up, the claim
// details and questions, the order of the parts, the summary of each part
// and the total costs as the model has them, and data text kept as typed.

#include "legalaid/ccms/tests/sdcase.h"

#include "core/bill/part.h"
#include "core/framework/appnames.h"
#include "core/work/costs.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportphrase.h"
#include "legalaid/caseplan.h"
#include "legalaid/claim1ass.h"
#include "legalaid/claim1settings.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

namespace {

using kr::test::Money;
using kr::test::RTFVisibleText;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

// Builds claims for the supporting documentation, exports them and compares the rows of the
// resulting RTF with the model. Tests either add work to the bill and call Feed, which brings it
// into the schedules, or put parts into the schedules by hand; Export then returns the parsed
// document, and Rtf holds its raw text. Feed must follow the last change to the bill, or the
// schedules miss it.
struct SupportingDoc : kr::test::SDCase
{
    // A plain claim of two parts: non-family work with a letter out and a
    // disbursement, and private-law work.
    void TwoParts()
    {
        // The first part has items of 60 and 45 minutes and a disbursement of 80 with VAT of 16,
        // which is 20 %; the second has one item of 30 minutes.
        TPart* A = AddPart(cnpNonFamily);
        Att(A->Documents(), 60);
        Att(A->Documents(), 45);
        Disb(A->MiscDisbs(), "80", "16");
        TPart* B = AddPart(cnpPrivatelaw);
        Att(B->Documents(), 30);
        Feed();
        ASSERT_EQ(CCMS().PartCount(), 2);
    }
    // The label, net and VAT texts of each row of a money table.
    static QStringList MoneyRows(const QList<TRTFRow>& Rows)
    {
        // Rows are taken up to and including the grand total. The bar in "Total|" matters: "Total
        // Profit Costs|" and "Total Disbursements|" do not match it, so the subtotals do not end
        // the list. A spacing row gives an empty text, and a table without a grand total is taken
        // to its end.
        QStringList Out;
        for (const TRTFRow& R : Rows) {
            Out.append(R.Texts().join(u'|'));
            if (Out.last().startsWith(QStringLiteral("Total|")))
                break;
        }
        return Out;
    }
};

TEST_F(SupportingDoc, ANewTemplateHasTheReportsPageAndMakesTheClaimACCMSClaim)
{
    // Sizes are in twips, twentieths of a point; 11907 by 16834 is A4 to within a few twips.
    EXPECT_EQ(T->PaperWidth(), 11907);
    EXPECT_EQ(T->PaperHeight(), 16834);
    EXPECT_EQ(T->LeftMargin(), 500);
    EXPECT_EQ(T->RightMargin(), 500);
    EXPECT_EQ(T->TopMargin(), 700);
    EXPECT_EQ(T->BottomMargin(), 283);
    EXPECT_EQ(T->HeaderMargin(), 0);
    EXPECT_EQ(T->FooterMargin(), 283);
    EXPECT_EQ(T->DefaultFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(T->DefaultFontSize(), 22);
    EXPECT_TRUE(T->IsForm());
    EXPECT_FALSE(T->IsColumnedBill());
    EXPECT_TRUE(T->IsCCMSForm());
    EXPECT_FALSE(T->IsEBillTemplate());
    EXPECT_EQ(T->DocTypes(), ExportDocumentBit(edCLAIM1));

    // The claim starts with another form type and with WantIP on, so the values checked below can
    // only come from SetTemplateVariables.
    Claim().SetFormType(cftClaim1);
    Claim().SetWantIP(true);
    T->SetTemplateVariables(&Claim());
    EXPECT_EQ(Claim().FormType(), cftCCMS);
    EXPECT_NE(dynamic_cast<TCCMSSchedules*>(Claim().Schedules()), nullptr);
    EXPECT_TRUE(Claim().Version12());
    EXPECT_TRUE(Claim().Version13());
    EXPECT_TRUE(Claim().WantCLS());
    EXPECT_FALSE(Claim().WantIP());
    EXPECT_TRUE(T->ISCLS());
    EXPECT_FALSE(T->ISIP());

    // Another document is neither changed nor written beyond its page.
    TCasePlan Plan;
    Plan.SetWantIP(true);
    Source.Writer.Initialise();
    T->SetTemplateVariables(&Plan);
    T->RTFExport(&Plan);
    // The plan keeps the same flag that was cleared on the claim above.
    EXPECT_TRUE(Plan.WantIP());
    // Latin-1 maps each byte to one character, so the RTF reaches the parser unchanged.
    const TRTFDocument D = kr::test::RTFStructure(QString::fromLatin1(Source.Writer.RTFBytes()));
    EXPECT_TRUE(D.Rows().isEmpty());
    EXPECT_EQ(D.LeftMargin, 500);
    EXPECT_EQ(D.TopMargin, 700);
}

TEST_F(SupportingDoc, TheClaimDetailsNameTheBillTypeOfEachClaimTypeAndTheAspects)
{
    Claim().DateOfCourtAssessment()->SetDateStr(QStringLiteral("14/05/2019"));
    const struct
    {
        TClaim1ClaimType Type;
        // Only the last case sets this. cctHCC stands in the table twice, and the flag alone
        // changes its text.
        bool PreHCC;
        const char* Text;
    } Cases[] = {
        {cctCourt, false, "Claim for costs assessed by the Court on 14/05/2019"},
        {cctLSC, false, "Claim for costs to be assessed by the LAA"},
        {cctCourtWithFAS, false, "Claim for costs assessed by the Court, plus FAS to be assessed by the LAA"},
        {cctHCC, false, "Claim for costs under a Very High Costs Case"},
        {cctHCCFAS, false, "Claim for costs under a Very High Costs Case, plus FAS"},
        {cctHCCEvents, false, "Claim for costs under a Very High Costs Case under the Events scheme"},
        {cctHCCEventsFAS, false, "Claim for costs under a Very High Costs Case under the Events scheme, plus FAS"},
        {cctLSCCourtBill, false, "Claim for costs to be assessed by the LAA instead of by the Court"},
        {cctCourtBillSummary, false,
         "Claim for costs to be assessed by the LAA instead of by the Court. Claim in summary form with Court bill to "
         "be uploaded as evidence."},
        {cctCourtBillSummaryFAS, false,
         "Claim for costs to be assessed by the LAA instead of by the Court, plus FAS. Claim in summary form with "
         "Court bill to be uploaded as evidence."},
        {cctHCC, true, "Claim for costs incurred prior to matter becoming a Very High Costs Case"},
    };
    for (const auto& C : Cases) {
        // Type and flag are both set on every round, so nothing carries over from the case before.
        Claim().SetClaimType(C.Type);
        Claim().SetBillForPreHCC(C.PreHCC);
        const TRTFDocument D = Export();
        EXPECT_EQ(Answer(D, QStringLiteral("Bill Type")), QString::fromUtf8(C.Text)) << int(C.Type);
    }

    // The last case left a high-cost claim with the flag on; the aspects are counted on a plain
    // claim.
    Claim().SetClaimType(cctLSC);
    Claim().SetBillForPreHCC(false);
    const struct
    {
        // Only a count of 1 takes the singular "aspect"; 0 takes the plural as 2 does.
        int Parts;
        const char* Line;
    } Aspects[] = {{0, "This file contains a claim covering 0 aspects"},
                   {1, "This file contains a claim covering 1 aspect"},
                   {2, "This file contains a claim covering 2 aspects"}};
    for (const auto& A : Aspects) {
        // HandPart adds to what is there, so without clearing, the rounds would hold 0, 1 and 3
        // parts.
        CCMS().Clear();
        for (int p = 0; p < A.Parts; ++p)
            HandPart(p == 0 ? cnpNonFamily : cnpPrivatelaw);
        const TRTFDocument D = Export();
        const QList<TRTFRow> Rows = D.Rows();
        ASSERT_FALSE(Rows.isEmpty());
        EXPECT_EQ(Rows[0].Text(), QStringLiteral("CCMS Supporting Documentation"));
        // ASSERT, because the next two lines dereference the run that was found.
        ASSERT_NE(Rows[0].RunWith(QStringLiteral("CCMS")), nullptr);
        EXPECT_TRUE(Rows[0].RunWith(QStringLiteral("CCMS"))->Bold);
        EXPECT_EQ(Rows[0].RunWith(QStringLiteral("CCMS"))->FontSize, 36);
        EXPECT_EQ(Rows[0].Cells[0].Paras[0].Align, 'c');
        bool Found = false;
        for (const TRTFRow& R : Rows)
            Found = Found || R.Text() == QString::fromUtf8(A.Line);
        EXPECT_TRUE(Found) << A.Parts;
        // One part: no heading of its own and no total costs.
        EXPECT_EQ(Rtf.contains(QStringLiteral("Claim No. ")), A.Parts > 1) << A.Parts;
        // Comparing with the condition tests both ways: the total costs must be there with two
        // parts and must be absent with none or one.
        EXPECT_EQ(Titles(D).contains(QStringLiteral("Total Costs")), A.Parts > 1) << A.Parts;
    }
}

TEST_F(SupportingDoc, EveryRowHasACellForEachEdgeAndTheGroupsClose)
{
    TwoParts();
    Claim().SetSDGeneralInfo(true);
    // The braces are there so that the count below meets escaped ones in the data.
    Claim().SetClaimRef(QStringLiteral("R{1}"));
    Export();
    ASSERT_FALSE(Rtf.isEmpty());
    int Depth = 0;
    // Counts the open groups character by character. A backslash skips the character after it, so
    // the escaped \{ and \} of "R{1}" leave the depth alone, while a control word such as \row
    // merely loses its first letter.
    for (qsizetype i = 0; i < Rtf.size(); ++i) {
        if (Rtf[i] == u'\\') {
            ++i;
            continue;
        }
        if (Rtf[i] == u'{')
            ++Depth;
        else if (Rtf[i] == u'}')
            --Depth;
        // Checked at every step, since a group closed too early and made up for later would still
        // end at 0.
        ASSERT_GE(Depth, 0) << i;
    }
    EXPECT_EQ(Depth, 0);
    static const QRegularExpression CellX(QStringLiteral("\\\\cellx\\d+"));
    // The lookahead keeps \cellx, which sets an edge, from being counted as \cell, which ends a
    // cell.
    static const QRegularExpression Cell(QStringLiteral("\\\\cell(?![a-z])"));
    // Each piece up to \row holds the edges and the cells of one row. \trowd is not split, as its
    // backslash stands before the t.
    const QStringList Rows = Rtf.split(QStringLiteral("\\row"));
    int Checked = 0;
    for (const QString& R : Rows) {
        // Text without edges, such as what follows the last row, is no table row and is passed
        // over.
        const qsizetype Edges = R.count(CellX);
        if (Edges == 0)
            continue;
        EXPECT_EQ(R.count(Cell), Edges) << R.toStdString();
        ++Checked;
    }
    // Makes sure that the loop really saw the tables; with no rows found it would pass without
    // checking anything.
    EXPECT_GT(Checked, 40);
}

TEST_F(SupportingDoc, ClaimQuestionsFollowTheSchedulesFlagsAndTheBillType)
{
    // An appeal of a claim with no fee scheme: the eight scheme questions,
    // each No, then disbursements; no client questions.
    Claim().SetCCMSBilLType(cbtAppeal);
    Claim().SetBillRefAppeal(QStringLiteral("Appealing bill assessment dated 01/02/2019"));
    Claim().SetSDGeneralInfo(true);
    CCMS().SetLACourtType(QStringLiteral("County Court"));
    TRTFDocument D = Export();
    QStringList Questions;
    // The rows of questions are known by their shape, two cells with the first edge at 5500. Each
    // is kept as "question=answer", so an empty answer ends in the equals sign.
    for (const TRTFRow& R : D.Rows())
        if (R.Cells.size() == 2 && R.Cells[0].Edge == 5500)
            Questions.append(R.Cells[0].Text() + u'=' + R.Cells[1].Text());
    const QStringList Want{
        QStringLiteral("Solicitor's Office Account No.="),
        QStringLiteral("Provider Claim Reference="),
        QStringLiteral("CCMS Case Reference No.="),
        QStringLiteral("Contact Name="),
        QStringLiteral("Bill Type=Claim for costs to be assessed by the LAA"),
        QStringLiteral("Claim Type=") + Claim().CCMSBillTypeStr(),
        QStringLiteral("Date of original assessment=Appealing bill assessment dated 01/02/2019"),
        QStringLiteral("Court=County Court"),
        QStringLiteral("Would you like to bill for CPGFS?=No"),
        QStringLiteral("Would you like to bill for Care Remuneration?=No"),
        QStringLiteral("Would you like to bill for Immigration?=No"),
        QStringLiteral("Would you like to bill for Non Family Hourly Rates?=No"),
        QStringLiteral("Would you like to bill for PFLRS?=No"),
        QStringLiteral("Would you like to bill for Prescribed Family?=No"),
        QStringLiteral("Would you like to bill for Codified Barrister Rates?=No"),
        QStringLiteral("Would you like to bill for Counsel own Rates?=No"),
        QStringLiteral("Would you like to bill for Disbursements?=No"),
    };
    // The whole lists are compared, so an extra question, a missing one or a changed order fails
    // too.
    EXPECT_EQ(Questions, Want);

    // Without the full details the court rows stay and the questions go.
    Claim().SetSDGeneralInfo(false);
    D = Export();
    EXPECT_EQ(Answer(D, QStringLiteral("Court")), QStringLiteral("County Court"));
    // Here "(none)" means that the document has no such question, which is different from a
    // question with an empty answer.
    EXPECT_EQ(Answer(D, QStringLiteral("Would you like to bill for Disbursements?")), QStringLiteral("(none)"));

    // A final bill sent to the client asks when and how it answered.
    Claim().SetSDGeneralInfo(true);
    Claim().SetCCMSBilLType(cbtFinal);
    Claim().SetBillSentToClient(true);
    Claim().DateClientApproval()->SetDateStr(QStringLiteral("03/04/2019"));
    Claim().SetClientResponse(ccrApprovedFull);
    D = Export();
    // The appeal text set earlier is still on the claim, so it is the change to a final bill that
    // takes this row away.
    EXPECT_EQ(Answer(D, QStringLiteral("Date of original assessment")), QStringLiteral("(none)"));
    EXPECT_EQ(Answer(D, QStringLiteral("Have you sent this claim to your client and allowed 21 days for a response?")),
              QStringLiteral("Yes"));
    EXPECT_EQ(Answer(D, QStringLiteral("What date was this claim sent to your client?")), QStringLiteral("03/04/2019"));
    EXPECT_EQ(Answer(D, QStringLiteral("The client response")), Claim().ClientResponseStr());
}

TEST_F(SupportingDoc, ThePublicLawAnswersAreTheExportedClaimsNotTheCurrentBills)
{
    // The current bill's claim answers one way, the exported claim another.
    Claim().Care2007Settings()->SetRegion(purNorth);
    Claim().Care2007Settings()->SetClient(pucChild);
    Claim().Care2007Settings()->SetActing(puaSingle);
    // A claim of its own that does not belong to the current bill; it is handed to Export
    // directly.
    TClaim1 Other;
    Other.SetFormType(cftCCMS);
    Other.SetClaimType(cctLSC);
    Other.SetSDGeneralInfo(true);
    Other.Care2007Settings()->SetRegion(purSouth);
    Other.Care2007Settings()->SetClient(pucParent);
    Other.Care2007Settings()->SetActing(puaMulti);
    auto* S = dynamic_cast<TCCMSSchedules*>(Other.Schedules());
    ASSERT_NE(S, nullptr);
    // Other has no bill work behind it, so the flag that brings in the public law questions is set
    // by hand.
    S->Flags().HasCPGFS = true;
    const TRTFDocument D = Export(&Other);
    // If both claims gave the same region, the checks below could not show which of them was read.
    ASSERT_NE(Other.Care2007Settings()->RegionStr(), Claim().Care2007Settings()->RegionStr());
    EXPECT_EQ(Answer(D, QStringLiteral("Region")), Other.Care2007Settings()->RegionStr());
    EXPECT_EQ(Answer(D, QStringLiteral("What is your client's party status?")), Other.Care2007Settings()->ClientStr());
    // Yes comes from puaMulti on the exported claim; the current bill's claim has puaSingle.
    EXPECT_EQ(Answer(D, QStringLiteral("Have you attended at least one hearing where you have represented more than "
                                       "one client?")),
              QStringLiteral("Yes"));
}

TEST_F(SupportingDoc, DataTextStandsAsTypedInTheAnswersAndTheNarrative)
{
    // Holds all three characters that RTF gives a meaning: both braces and the backslash.
    const QString Odd = QStringLiteral("A{b}\\c");
    Claim().SetClaimRef(Odd);
    Claim().SetCounselFPC(Odd);
    Claim().SetCCMSBilLType(cbtAppeal);
    Claim().SetBillRefAppeal(QStringLiteral("Appealing bill assessment dated {x}"));
    const TRTFDocument D = Export();
    EXPECT_EQ(Answer(D, QStringLiteral("Provider Claim Reference")), Odd);
    EXPECT_EQ(Answer(D, QStringLiteral("Date of original assessment")),
              QStringLiteral("Appealing bill assessment dated {x}"));
    EXPECT_TRUE(RTFVisibleText(Rtf).contains(Odd + u'|')) << "the counsel reasons";
    // In the raw RTF the text has to stand as A\{b\}\\c, so finding it there as typed would mean
    // that it was written without escaping.
    EXPECT_FALSE(Rtf.contains(Odd));
}

TEST_F(SupportingDoc, TheEvaluatedHeaderReachesTheWriterAndLeavesTheSettingsFileAlone)
{
    TExportPhrase* Header = T->ExportOptions()->CLAIM1EP()->Header();
    Header->SetUseLocal(true);
    Header->SetPhrase(QStringLiteral("Header of the claim"));
    T->SetHasChanged(false);
    // Writes the header phrase to the settings file, whose bytes are then kept for the comparison
    // at the end.
    ASSERT_TRUE(T->SaveUserSettings());
    QFile File(T->SettingsFilePath());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Before = File.readAll();
    // The same QFile is opened again after the export, and opening one that is still open fails.
    File.close();

    // A template read from that file, as after installing, writes it too.
    T = CreateExportingTemplate<TCCMSSupportingDocumentation>(
        QStringLiteral("CCMS Supporting Documentation"), QStringLiteral("Legal Aid Forms"), Dir.path(), true, false,
        false, false, false, QString());
    HandPart(cnpNonFamily);
    const TRTFDocument D = Export();
    ASSERT_FALSE(D.Sections.isEmpty());
    QString HeaderText;
    // Collects the header text of all sections, so it does not matter which section carries the
    // phrase.
    for (const auto& S : D.Sections)
        for (const auto& P : S.Header)
            HeaderText += P.Text();
    EXPECT_TRUE(HeaderText.contains(QStringLiteral("Header of the claim"))) << Rtf.left(2000).toStdString();
    // The evaluated phrase goes to the writer only. Were it kept in the template, the template
    // could count as changed and its settings would no longer match the file.
    EXPECT_TRUE(T->HeaderText().isEmpty());
    EXPECT_FALSE(T->HasChanged());
    EXPECT_FALSE(T->UserSettingsFileDiffers());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll(), Before);
    EXPECT_TRUE(D.Text.contains(kr::AppID())) << "the produced-by line ends the document";
}

TEST_F(SupportingDoc, ThePartsSummariesAndTheTotalCostsAreTheModelsFigures)
{
    TwoParts();
    const TRTFDocument D = Export();
    EXPECT_EQ(Titles(D).count(QStringLiteral("Summary")), 2);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const TCCMSPart* P = CCMSPart(p);
        // With blank totals in the model, blank cells in the document would match them and the
        // comparison would prove nothing.
        ASSERT_NE(P->NetTotalStr(), QString());
        // p picks which of the tables titled "Summary" is read; they stand in the order of the
        // parts.
        const QStringList Rows = MoneyRows(Table(D, QStringLiteral("Summary"), p));
        // The empty entries are the spacing rows that part profit costs, disbursements and the
        // grand total.
        const QStringList Want{
            QStringLiteral("|Amount|VAT"),
            QStringLiteral("Hourly Work|") + P->NetHourlyStr() + u'|' + P->HourlyVatStr(),
            QStringLiteral("Routine Work|") + P->NetRoutineStr() + u'|' + P->RoutineVatStr(),
            QStringLiteral("Total Profit Costs|") + P->NetProfitStr() + u'|' + P->ProfitVatStr(),
            QString(),
            QStringLiteral("Expert Fees|") + P->NetExpertStr() + u'|' + P->ExpertVatStr(),
            QStringLiteral("Other Disbursements|") + P->NetOtherDisbsStr() + u'|' + P->OtherDisbsVatStr(),
            QStringLiteral("Total Disbursements|") + P->NetTotalDisbsStr() + u'|' + P->TotalDisbsVatStr(),
            QString(),
            QStringLiteral("Total|") + P->NetTotalStr() + u'|' + P->TotalVatStr(),
        };
        EXPECT_EQ(Rows, Want);
    }
    // The rows above are only compared with the model; this ties the model to the 80 that TwoParts
    // entered.
    EXPECT_TRUE(CCMSPart(0)->NetOtherDisbsStr().endsWith(QStringLiteral("80.00"))) << CCMSPart(0)->NetOtherDisbsStr().toStdString();
    const TClaim1Schedules& S = *Claim().Schedules();
    EXPECT_EQ(MoneyRows(Table(D, QStringLiteral("Total Costs"))),
              (QStringList{QStringLiteral("|Amount|VAT"),
                           QStringLiteral("Profit Costs|") + S.NetProfitStr() + u'|' + S.ProfitVatStrEx(),
                           QStringLiteral("Disbursements|") + S.NetDisbsStrEx() + u'|' + S.DisbsVatStrEx(),
                           QStringLiteral("Total|") + S.NetTotalStrEx() + u'|' + S.TOtalVatStrEx()}));
    // The first four rows are the heading, profit costs, disbursements and total. Their middle
    // edge, 9930, differs from the 9580 of the part summaries.
    for (const TRTFRow& R : Table(D, QStringLiteral("Total Costs")).mid(0, 4))
        EXPECT_EQ(R.Edges(), (QList<int>{8160, 9930, 11000}));
    // Only rows of three cells are money rows; spacing rows and others have edges of their own.
    for (const TRTFRow& R : Table(D, QStringLiteral("Summary")))
        if (R.Cells.size() == 3)
            EXPECT_EQ(R.Edges(), (QList<int>{8160, 9580, 11000}));

    // Without the pricing summary neither is written.
    Claim().SetSDPricingSummary(false);
    const TRTFDocument Without = Export();
    EXPECT_FALSE(Titles(Without).contains(QStringLiteral("Summary")));
    EXPECT_FALSE(Titles(Without).contains(QStringLiteral("Total Costs")));
}

TEST_F(SupportingDoc, AnAssessedOrBillSummaryClaimSumsUpTheCourtsFigures)
{
    TPart* P = AddPart(cnpPrivatelaw);
    Att(P->Documents(), 60);
    // The same nature as the part's, so the court's figures and the work come together in the one
    // part asserted below.
    Claim().SetAssessedNatureOfProceedings(cnpPrivatelaw);
    const struct
    {
        TClaim1AssWorkType Type;
        const char* Net;
        const char* Vat;
    } Grid[] = {{awtProfit, "400", "80"}, {awtOtherDisbs, "60", "12"}};
    // The items are added once and serve both rounds; only the claim type changes, and with it the
    // title and the prefix of the rows.
    for (const auto& G : Grid) {
        auto* A = static_cast<TClaim1Ass*>(Claim().AssItems()->Add(nullptr, -1));
        A->SetWorkType(G.Type);
        A->SetNet(Money(G.Net));
        A->SetVat(Money(G.Vat));
    }
    for (const auto& [Type, Prefix, Title] :
         {std::tuple{cctCourt, "Assessed ", "Costs Assessed By The Court"},
          std::tuple{cctCourtBillSummary, "Bill ", "Summary of Bill"}}) {
        SCOPED_TRACE(Prefix);
        Claim().SetClaimType(Type);
        // Comes after the claim type is set, so that the schedules are made for the type of this
        // round.
        Feed();
        ASSERT_EQ(CCMS().PartCount(), 1);
        const TCCMSPart* Part = CCMSPart();
        const TRTFDocument D = Export();
        // The list must match in full. The part does have an hour of work, so an hourly table
        // would show up here if one were written.
        EXPECT_EQ(Titles(D), (QStringList{QString::fromUtf8(Title), QStringLiteral("Summary")}))
            << "no hourly, disbursement or expert tables beside the court's figures";
        const QString Pre = QString::fromUtf8(Prefix);
        EXPECT_EQ(MoneyRows(Table(D, QStringLiteral("Summary"))),
                  (QStringList{QStringLiteral("|Amount|VAT"),
                               Pre + QStringLiteral("Profit Costs|") + Part->NetAssProfitStr() + u'|'
                                   + Part->AssProfitVatStr(),
                               QStringLiteral("Total Profit Costs|") + Part->NetProfitStr() + u'|' + Part->ProfitVatStr(),
                               QString(),
                               Pre + QStringLiteral("Disbursements|") + Part->NetAssDisbsStr() + u'|'
                                   + Part->AssDisbsVatStr(),
                               QString(), QStringLiteral("Total|") + Part->NetTotalStr() + u'|' + Part->TotalVatStr()}));
        // The 60 entered in the grid, as a check on the model that does not depend on the
        // document.
        EXPECT_TRUE(Part->NetAssDisbsStr().endsWith(QStringLiteral("60.00")));
    }
}

TEST_F(SupportingDoc, AutomaticAssessedDisbursementsGiveOneAssessedLinePerRateAndKind)
{
    TPart* P = AddPart(cnpPrivatelaw);
    Att(P->Documents(), 60);
    Cur.Bill()->VAT()->SetEnabled(true);
    // The assessed figures equal those claimed, so the sums expected below can be worked out from
    // the calls that follow.
    auto Assessed = [&](const char* Net, const char* Vat, bool Expert) {
        TDisbursement* D = Disb(P->MiscDisbs(), Net, Vat);
        D->SetExpertFees(Expert);
        D->SetAssessedAmount(Money(Net));
        D->SetAssessedVAT(Money(Vat));
    };
    // No rate is given; it follows from net and VAT, as 20 on 100 is 20 % and 2.50 on 50 is 5 %.
    // The first and third calls share a rate and a kind and become one line: 100 + 30 = 130 with
    // VAT of 20 + 6 = 26. The expert's 70 is also at 20 % but keeps a line of its own.
    Assessed("100", "20", false);
    Assessed("50", "2.50", false); // 5%
    Assessed("30", "6", false);    // 20% again
    Assessed("70", "14", true);    // an expert at 20%
    // No work type or VAT is set: the item comes out under its default type as profit costs, with
    // a rate of 0 and an empty VAT cell.
    auto* Profit = static_cast<TClaim1Ass*>(Claim().AssItems()->Add(nullptr, -1));
    Profit->SetNet(Money("500"));
    Claim().SetClaimType(cctCourt);
    Claim().SetAssessedNatureOfProceedings(cnpPrivatelaw);
    Claim().SetAssDisbsAuto(true);
    // Called once the disbursements and the automatic setting are in place and before Feed, so
    // that the schedules take up the assessed lines.
    Claim().UpdateAssDisbs(false, true);
    Feed();
    const TRTFDocument D = Export();
    QStringList Lines;
    // The first mid(1) drops the heading row, the second the first cell of each row.
    for (const TRTFRow& R : Table(D, QStringLiteral("Costs Assessed By The Court")).mid(1))
        Lines.append(R.Texts().mid(1).join(u'|'));
    // Profit costs come first, then the ordinary disbursements by rate, 20 before 5, and the
    // expert last. The expert's line has the same label, so only its place and its figures tell it
    // apart.
    EXPECT_EQ(Lines, (QStringList{QStringLiteral("Profit Costs (Summary)|0|500.00|"),
                                  QStringLiteral("Disbursements (Summary)|20|130.00|26.00"),
                                  QStringLiteral("Disbursements (Summary)|5|50.00|2.50"),
                                  QStringLiteral("Disbursements (Summary)|20|70.00|14.00")}))
        << Lines.join(u'\n').toStdString();
}

} // namespace

// Six items of eight minutes at 170.00 an hour (22.6667 each): each row is
// its time at its rate and the VAT on it, and the schedule of work's total
// row and the summary are the rows' sums (where the bill, claiming three of
// the items through one summary row, gives 136.01 and VAT 27.20).
TEST_F(SupportingDoc, TheScheduleOfWorksRowsAddUpToItsTotalRow)
{
    TPart* P = AddPart(cnpNonFamily);
    // One amount for all the part's rates, so that the six items are priced alike whichever rate
    // applies.
    for (int r = 0; r < P->Rates()->Count(); ++r)
        static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Money("170"));
    TProceduralStep* Hearing = Step(P);
    // Three items belong to the hearing and three stand on the part itself, so the schedule has to
    // bring together work from both places.
    for (int i = 0; i < 3; ++i) {
        Att(Hearing->Attendances(), 8);
        Att(P->Documents(), 8);
    }
    Feed();
    const TRTFDocument D = Export();
    // Takes off the pound sign and the thousands commas before parsing, as they are not part of a
    // plain number. A text that cannot be parsed is reported as a failure, and the test goes on.
    const auto Pounds = [](QString Text) {
        Text.remove(u'£').remove(u',');
        Currency C;
        EXPECT_TRUE(Currency::TryParsePlain(Text, C)) << Text.toStdString();
        return C;
    };
    // A row: 8 minutes at 170.00 rounded once, and 20 % of that.
    const int64_t Row = (8 * 17000 + 30) / 60, RowVat = (Row * 20 + 50) / 100;
    // Row is (136000 + 30) / 60 = 2267 pence, or 22.67, and RowVat is (45340 + 50) / 100 = 453
    // pence, or 4.53; adding half the divisor rounds to the nearest penny. Six rows therefore give
    // 136.02 and VAT of 27.18.
    Currency Amount, Vat;
    QStringList Total;
    int Rows = 0;
    for (const TRTFRow& R : Table(D, QStringLiteral("Schedule of work done"))) {
        const QStringList T = R.Texts();
        // An item row has ten cells with the first one filled; the last two, 8 and 9, are the
        // amount and the VAT.
        if (T.size() == 10 && !T[0].isEmpty()) {
            ++Rows;
            EXPECT_EQ(Pounds(T[8]), Currency::FromPence(Row)) << T.join(u'|').toStdString();
            EXPECT_EQ(Pounds(T[9]), Currency::FromPence(RowVat)) << T.join(u'|').toStdString();
            Amount += Pounds(T[8]);
            Vat += Pounds(T[9]);
        }
        // The total row has only three texts, label, amount and VAT, so it is never added to the
        // sums it is compared with.
        if (!T.isEmpty() && T[0] == u"Total")
            Total = T;
    }
    // Shows that the filter above took in the six items and nothing else.
    EXPECT_EQ(Rows, 6);
    ASSERT_EQ(Total.size(), 3);
    // The document's total row against the sum of its own rows; the lines after it compare that
    // sum with the figures worked out by hand.
    EXPECT_EQ(Pounds(Total[1]), Amount);
    EXPECT_EQ(Pounds(Total[2]), Vat);
    EXPECT_EQ(Amount, Currency::FromPence(6 * Row));
    EXPECT_EQ(Vat, Currency::FromPence(6 * RowVat));
    const QStringList Summary = MoneyRows(Table(D, QStringLiteral("Summary")));
    EXPECT_TRUE(Summary.contains(QStringLiteral("Total Profit Costs|") + CCMSPart()->NetProfitStr() + u'|'
                                 + CCMSPart()->ProfitVatStr()));
    // The model's profit costs must equal the sum of the printed rows too, so that schedule and
    // summary cannot differ by a penny.
    EXPECT_EQ(Pounds(CCMSPart()->NetProfitStr()), Amount);
}

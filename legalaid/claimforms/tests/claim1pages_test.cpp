// The CLAIM 1 form as written: its pages in order with their fields and
// boxes, the tables filled to the form's size, the claim's answers and the
// data text as typed, and the addendum.

#include "legalaid/claimforms/tests/claimformcase.h"

#include "core/bill/partoptions.h"
#include "core/model/casedetails.h"
#include "core/model/matter.h"
#include "core/work/counsel.h"
#include "export/options/propertyphrases.h"
#include "legalaid/claim1ass.h"
#include "legalaid/claim1schedules.h"

#include <QtCore/QRegularExpression>

namespace {

using kr::test::ClaimFormCase;
using kr::test::Names;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

// Two readings of an export. Pages() cuts the raw text that Export() leaves in Rtf, for marks the
// parsed document does not keep apart, and RowsWithEdges() counts rows in a parsed document passed
// to it. Tests that write one section straight to Source.Writer parse the bytes themselves and use
// RowsWithEdges(), never Pages().
struct Claim1Pages : ClaimFormCase
{
    // The raw RTF of each page (the text between page breaks).
    QStringList Pages() const
    {
        // Line breaks in RTF carry no content but may fall inside a phrase, so they are taken out
        // of a copy before pages are searched. Rtf itself keeps them.
        QString Joined = Rtf;
        Joined.remove(u'\r').remove(u'\n');
        // The lookahead stops a longer control word that begins with the same letters from
        // counting as a break. Nine breaks give ten pieces, so page n is at index n - 1.
        static const QRegularExpression Break(QStringLiteral("\\\\pagebb(?![a-z])"));
        return Joined.split(Break);
    }

    // Rows whose cells end at exactly these edges.
    static int RowsWithEdges(const TRTFDocument& Doc, const QList<int>& Edges, bool Blank)
    {
        int n = 0;
        // The edge lists must agree in number, order and value. With Blank false, filled and blank
        // rows both count, so callers get the filled rows by subtracting the count taken with
        // Blank true.
        for (const TRTFRow& Row : Doc.Rows())
            if (Row.Edges() == Edges && (!Blank || Row.Text().trimmed().isEmpty()))
                ++n;
        return n;
    }
};

TEST_F(Claim1Pages, BothVersionsWriteTheTenPagesInOneSectionWithTheirFieldsInOrder)
{
    // The names are compared as whole ordered lists and with case, so uneven spellings such as
    // Debtoraddress and OffermadeNo are part of what is expected. An extra, missing or moved field
    // on a page fails the test.
    const QStringList Debtor = Names(
        {"DebtorTitle", "DebtorInitials", "DebtorSurname", "DebtorFirstname", "DebtorDateOfBirth",
         "DebtorNationalInsurance", "Debtoraddress", "DebtorTown", "DebtorCounty", "DebtorPostcode", "DebtorPhoneNoWork",
         "DebtorPhoneNoHome", "DebtorMobileNo", "DebtorFaxNo", "DebtorEmailAddress", "DebtorSolicitor",
         "DebtorEmployedYes", "DebtorSelfEmployed", "DebtorUnemployed", "DebtorJob", "DebtorEmployer",
         "DebtorEmployerAddress", "DebtorEmployerTown", "DebtorEmployerCounty", "DebtorEmployerPostcode",
         "DebtorAssets", "DebtorIncome", "DebtorLAYes", "DebtorLANo", "DebtorCLSRef", "DebtorFurtherInfo"});
    QStringList Client = Names({"CaseType", "CertNo", "Title", "FirstName", "Surname", "DateOfBirth", "OtherCerts"});
    // Adds SupplierNo1 to SupplierNo14 between OtherCerts and FirmName, the place they must have
    // on page 1.
    for (int n = 1; n <= 14; ++n)
        Client << QStringLiteral("SupplierNo%1").arg(n);
    Client << Names({"FirmName", "FirmRef", "ContactName", "TelNo", "EmailAddress", "LegalHelpYes", "LegalHelpNo",
                     "LegalHelpSignedDate", "LegalHelpCosts", "CostsOfAllSolicitorsYes", "CostsOfAllSolicitorsNo",
                     "CostsOfAllSolicitorsReasons", "FinalBillYes", "FinalBillNo"});
    const QStringList Page9 = Names(
        {"PreCertCosts", "DuringCertCostsLSC", "DuringCertCostsMarket", "LegalHelpCostsIncYes", "LegalHelpCostsIncNo",
         "LegalHelpCostsIncAmount", "Interest", "InterestDate", "InterestBreakdown", "AmountRecovered",
         "OrderServiceDate", "AddressOfService", "LeaveRequiredYes", "LeaveRequiredNo", "MeansDeterminationYes",
         "MeansDeterminationNo", "MeansDeterminationAmount", "OfferMadeYes", "OffermadeNo", "OfferMadeDetails",
         "AwardedValue", "AwardedRecovered"});
    const QStringList Page3 = Names({"Narrative", "EnhancementDescription", "PanelMemberSFLA", "PanelMemberChildrenAct",
                                     "PanelMemberName1", "PanelMemberName2"});
    const QStringList Outcomes = Names({"OutcomeStage", "OutcomeHow", "OutcomeResult", "OutcomeADR", "OutcomeBenefits",
                                        "CostsAwarded", "DamagesAwarded", "PropertyAwarded", "WastedCostsYes",
                                        "WastedCostsNo", "LateSubmissionDate", "LateSubmissionreasons"});
    const QStringList Case17 = Names({"IssueOfProceedingsDate", "FinalWorkDate", "CourtName"}) + Outcomes;
    // Version 18 asks for two certificate dates between the court's name and the outcomes. Version
    // 17's list has no such fields on page 2.
    const QStringList Case18 =
        Names({"IssueOfProceedingsDate", "FinalWorkDate", "CourtName", "EmergencyCertDate", "CertDate"}) + Outcomes;
    const QStringList MOJ = Names({"MOJStandardsYes", "MOJStandardsNo"});

    struct Version
    {
        std::unique_ptr<TClaim1Template> T;
        // Indexed by page number, so there are eleven lists for ten pages. The list at 0 stays
        // empty and is not read, as the page loop starts at 1.
        QStringList Fields[11];
        int Breaks;
        // Counted from 1, while the list from Pages() counts from 0. For version 18 the value 5
        // makes Raw[4] the schedule's page and Raw[5] the page after it, which must refer back to
        // page 5.
        int SchedulePage;
    };
    // In version 17 the MentalHealth box comes first on page 1, page 4 is the schedule and has no
    // fields, and page 5 asks about graduated fee counsel.
    Version V17{MakeTemplate<TClaim1v17>(),
                {{},
                 Names({"MentalHealth", "LSCCosts", "VHCC", "AssessedCosts", "ExceptionalCaseFunding"}) + Client,
                 Case17,
                 Page3,
                 {},
                 Names({"FGFCounselNames", "FGFCounselClaimsSubmittedYes", "FGFCounselClaimsSubmittedNo",
                        "FGFCaseEscapedYes", "FGFCaseEscapedNo"}),
                 MOJ,
                 {},
                 Names({"CertificationName"}),
                 Page9,
                 Debtor},
                9,
                4};
    // In version 18 MentalHealth comes last of the five boxes at the head of page 1. Page 4 holds
    // the counsel payment boxes instead, which puts the schedule on page 5, a page without fields.
    Version V18{MakeTemplate<TClaim1v18>(),
                {{},
                 Names({"LSCCosts", "VHCC", "AssessedCosts", "ExceptionalCaseFunding", "MentalHealth"}) + Client,
                 Case18,
                 Page3,
                 Names({"ClaimsForCounselPaidYes", "ClaimsForCounselPaidNo"}),
                 {},
                 MOJ,
                 {},
                 Names({"CertificationName"}),
                 Page9,
                 Debtor},
                9,
                5};
    // The loop goes over pointers because a Version owns its template through a unique_ptr and
    // cannot be copied into a list.
    for (Version* V : {&V17, &V18}) {
        // This has to come before Pages() and the raw checks further down, since they read Rtf as
        // this export left it and not Doc.
        const TRTFDocument Doc = Export(*V->T, true);
        SCOPED_TRACE(V->T->ClassType().Name);
        EXPECT_EQ(Doc.Sections.size(), 1u);
        EXPECT_EQ(Doc.PageBreaks, V->Breaks) << "no addendum: version 17's break after page 10 has nothing to break to";
        for (int Page = 1; Page <= 10; ++Page)
            EXPECT_EQ(Doc.FieldNames(Page), V->Fields[Page]) << "page " << Page;
        const QStringList Raw = Pages();
        // The loop below indexes up to Raw[9], so too few pages must end the test here.
        ASSERT_GE(Raw.size(), 10);
        // The closing brace belongs to the search text: without it "Page 1" would also be found in
        // "Page 10".
        for (int Page = 1; Page <= 10; ++Page)
            EXPECT_TRUE(Raw[Page - 1].contains(QStringLiteral("\\fs24 Page %1}").arg(Page))) << Page;
        EXPECT_TRUE(Raw[V->SchedulePage - 1].contains(QStringLiteral("Schedule of time spent")));
        EXPECT_TRUE(Raw[V->SchedulePage].contains(QStringLiteral("Relating to details on the Schedule on page %1")
                                                      .arg(V->SchedulePage)));

        // Every row has a content for each cell, and the groups close.
        static const QRegularExpression RowRe(QStringLiteral("\\\\trowd.*?\\\\row(?![a-z])"),
                                              QRegularExpression::DotMatchesEverythingOption);
        int Rows = 0;
        // Each match runs from a row's start to the nearest \row. Rtf still has its line breaks
        // here, so the dot has to match them too, or a row written over several lines would be
        // passed over.
        for (auto It = RowRe.globalMatch(Rtf); It.hasNext(); ++Rows) {
            const QString Row = It.next().captured();
            // Each \cellx sets one right edge, so their number is the number of cells the row
            // declares.
            const qsizetype Edges = Row.count(QStringLiteral("\\cellx"));
            // The lookahead keeps \cellx out of this count. Without it a row of three cells would
            // count six, its three edges and its three contents.
            static const QRegularExpression CellRe(QStringLiteral("\\\\cell(?![a-z])"));
            ASSERT_EQ(Row.count(CellRe), Edges) << Row.left(300).toStdString();
        }
        // Guards the loop above, which would pass without checking anything if the pattern matched
        // no rows.
        EXPECT_GT(Rows, 300);
        // Group depth must end at zero and must not fall below it on the way. The second check
        // catches a group closed before it was opened, as in "}{", which a plain count of braces
        // would accept.
        int Depth = 0;
        // A backslash skips the character after it, so escaped braces in data text are not taken
        // for groups: "{a\}b}" goes to depth 1, passes over the escaped brace and returns to 0.
        // For a control word this skips just its first letter.
        for (qsizetype i = 0; i < Rtf.size(); ++i) {
            if (Rtf[i] == u'\\')
                ++i;
            else if (Rtf[i] == u'{')
                ++Depth;
            else if (Rtf[i] == u'}')
                ASSERT_GE(--Depth, 0);
        }
        EXPECT_EQ(Depth, 0);
    }
}

// The box has the opposite sense to the stored answer: a claim with further claims to come is not
// the final bill, so cbYes ticks No and cbNo ticks Yes. An unknown answer ticks neither box.
TEST_F(Claim1Pages, TheFinalBillBoxesReadTheFurtherClaimsAnswer)
{
    auto T = MakeTemplate<TClaim1v18>();
    const struct
    {
        TClaim1Bool Answer;
        bool Yes, No;
    } Cases[] = {{cbNo, true, false}, {cbYes, false, true}, {cbUnknown, false, false}};
    for (const auto& C : Cases) {
        Claim().SetFurtherClaims(C.Answer);
        const TRTFDocument Doc = Export(*T);
        // The pointer is dereferenced on the next line, so a form without this field must stop the
        // test here.
        ASSERT_NE(Doc.FindField(QStringLiteral("FinalBillYes")), nullptr);
        EXPECT_EQ(Doc.FindField(QStringLiteral("FinalBillYes"))->Checked, C.Yes) << int(C.Answer);
        EXPECT_EQ(Doc.FindField(QStringLiteral("FinalBillNo"))->Checked, C.No) << int(C.Answer);
    }
}

// With the target of 15 passed below, 0 lines get 16 blank rows and 13 lines get 3, sixteen rows
// each time. Filling stops at 14 lines, which get no blank rows at all rather than the two that
// would make sixteen.
TEST_F(Claim1Pages, TheAdditionalInformationIsFilledToOneRowMoreThanItsTarget)
{
    auto T = MakeTemplate<TClaim1v18>();
    const struct
    {
        int Lines, LineRows, BlankRows;
    } Cases[] = {{0, 0, 16}, {13, 13, 3}, {14, 14, 0}};
    // Kept outside the loop because the work stays on the part from case to case. The cases add 0,
    // 13 and then 1 line, to reach 14.
    int Added = 0;
    for (const auto& C : Cases) {
        for (; Added < C.Lines; ++Added)
            Work(Part, QStringLiteral("Call about {the} \\ order %1").arg(Added + 1), 30);
        // The flag belongs to the schedule items, not to the bill's work, so it is set after each
        // Feed(), on the items the claim part then holds.
        Feed();
        for (int k = 0; k < S().ClaimPart(0)->Items()->Count(); ++k)
            static_cast<TCLAIM1SchItem*>(S().ClaimPart(0)->Items()->ItemAt(k))->SetAdditionalInfo(true);
        // The section is written alone instead of through Export(), so the writer is started
        // afresh and the template variables are set by hand. Rows left from the previous case
        // would spoil the counts.
        Source.Writer.Initialise();
        T->SetTemplateVariables(&Claim());
        T->ExportAdditionalInformation(&Claim(), 15, QStringLiteral("5"));
        const TRTFDocument Doc = kr::test::RTFStructure(QString::fromLatin1(Source.Writer.RTFBytes()));
        const QList<int> Edges{T->P5NumberCol, T->P5DescriptionCol};
        EXPECT_EQ(RowsWithEdges(Doc, Edges, true), C.BlankRows) << C.Lines;
        // Rows of these edges less the blank ones leaves the rows that carry a line of work.
        EXPECT_EQ(RowsWithEdges(Doc, Edges, false) - RowsWithEdges(Doc, Edges, true), C.LineRows) << C.Lines;
        if (C.Lines > 0)
            EXPECT_TRUE(Doc.Text.contains(QStringLiteral("Call about {the} \\ order 1"))) << "data text as typed";
    }
}

TEST_F(Claim1Pages, TheScheduleOfTimeHasTwentySixRowsUntilItsLinesAreMore)
{
    auto T = MakeTemplate<TClaim1v17>();
    int Added = 0;
    // 26 and 27 lie on either side of the form's fixed size: 26 lines fill it exactly, and 27 make
    // the table grow by a row with no blank rows after it.
    for (int Lines : {0, 3, 26, 27}) {
        for (; Added < Lines; ++Added)
            Work(Part, QStringLiteral("Drafting %1").arg(Added + 1), 30);
        Feed();
        Source.Writer.Initialise();
        T->SetTemplateVariables(&Claim());
        T->ExportScheduleOfTime(&Claim());
        const TRTFDocument Doc = kr::test::RTFStructure(QString::fromLatin1(Source.Writer.RTFBytes()));
        // The fourteen right edges in order from left to right. They come from the template's own
        // columns, so the test holds when a default position changes.
        const QList<int> Edges{T->P4NumberCol, T->P4FeeEarnerCol, T->P4DateCol,    T->P4CodeCol,  T->P4AttsCol,
                               T->P4DocsCol,   T->P4HearingCol,   T->P4TravelCol,  T->P4WaitingCol, T->P4RateCol,
                               T->P4BasicCol,  T->P4EnhCol,       T->P4ClaimCol,   T->P4OfficeCol};
        // The two head rows share the edges of the second.
        EXPECT_EQ(RowsWithEdges(Doc, Edges, false) - 1, std::max(26, Lines)) << Lines;
        // The head row has text, so it needs no deduction here. Three lines leave 26 - 3 = 23
        // blank rows, and 27 lines leave none because the difference is held at zero.
        EXPECT_EQ(RowsWithEdges(Doc, Edges, true), std::max(0, 26 - Lines)) << Lines;
    }
}

TEST_F(Claim1Pages, CounselPaymentsAreNumberedToThirtyTwoOrToTheLastLine)
{
    auto T = MakeTemplate<TClaim1v18>();
    for (int Lines : {3, 40}) {
        // Both runs share the same schedules, so the three fees of the first must go before the
        // forty of the second are added. The list is filled directly and no Feed() is needed.
        S().CounselFeeList()->Clear();
        for (int k = 0; k < Lines; ++k) {
            auto* Fee = new TCLAIM1SchItem(&S(), k, S().CounselFeeList());
            Fee->SetDescription(QStringLiteral("Counsel %1").arg(k + 1));
            S().CounselFeeList()->Add(Fee, -1);
        }
        Source.Writer.Initialise();
        T->ExportCounselFees(&Claim());
        // The raw text is searched because the row number is recognised by its bold group, which
        // is formatting and not text.
        const QString Raw = QString::fromLatin1(Source.Writer.RTFBytes());
        // 3 lines are numbered to 32 and 40 lines to 40. The next number, 33 or 41, must be
        // absent, which shows that the numbering stops there.
        const int Last = std::max(32, Lines);
        EXPECT_TRUE(Raw.contains(QStringLiteral("{\\b %1}").arg(Last))) << Lines;
        EXPECT_FALSE(Raw.contains(QStringLiteral("{\\b %1}").arg(Last + 1))) << Lines;
        EXPECT_TRUE(Raw.contains(QStringLiteral("Counsel %1").arg(Lines)));
    }
}

TEST_F(Claim1Pages, ThreeLettersSendTheRoutineItemsToTheAddendum)
{
    // By three fee earners of three categories at their own rates: like
    // letters are one line.
    TBill& Bill = *Cur.Bill();
    for (int k = 0; k < 3; ++k) {
        // The first pass uses the category and fee earner already on the bill. The later passes
        // add one of each, and SetCategoryIndex(k) relies on the new categories standing at
        // positions 1 and 2.
        if (k > 0) {
            auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
            Category->SetDescription(QStringLiteral("Grade %1").arg(k));
            Category->SetCLS(true);
            auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QStringLiteral("Earner %1").arg(k));
            FE->SetCategoryIndex(k);
        }
        // Rates of 10, 11 and 12 pounds keep the three emails from being joined into one line. The
        // rate is found by position, which has to match the category index.
        static_cast<TRates*>(Part->Rates()->ItemAt(k))->Email()->SetAmount(Currency::FromPounds(10 + k));
        Work(Part, QStringLiteral("Email %1").arg(k + 1), 1, rcEmail)
            ->SetFeeEarnerName(k == 0 ? QStringLiteral("Ann Hill") : QStringLiteral("Earner %1").arg(k));
    }
    Work(Part, QStringLiteral("Drafting"), 60);
    Feed();
    auto T = MakeTemplate<TClaim1v18>();
    const TRTFDocument Doc = Export(*T);
    // Without the routine addendum page 8 would not hold the words looked for below, so the test
    // stops here and reports the counts that led to it.
    ASSERT_TRUE(S().RoutineAddendum()) << S().PartCount() << " parts, " << S().LOCOunt() << " letters out";
    // Page 8's routine rows 4 to 9: the amount column of each.
    QStringList Amounts;
    // Picks the rows by shape: seven edges, the first at the routine description column, and seven
    // cells. The cell count is tested before Texts()[2] is read, and the heading row is left out
    // by its word "Number".
    for (const TRTFRow& Row : Doc.Rows())
        if (Row.Edges().size() == 7 && Row.Edges().first() == T->P7RoutineDescCol && Row.Cells.size() == 7
            && !Row.Texts()[2].contains(QStringLiteral("Number")))
            Amounts << Row.Texts()[4];
    // Read down the column, the six amount cells spell "Please See Addendum" with a blank cell
    // after each word.
    EXPECT_EQ(Amounts, Names({"Please", "", "See", "", "Addendum", ""}));
    EXPECT_TRUE(Doc.Text.contains(QStringLiteral("Routine Items")));
    // Nine breaks part the ten pages and one more leads to the addendum.
    EXPECT_EQ(Doc.PageBreaks, 10) << "the addendum's page";
}

TEST_F(Claim1Pages, DataTextStandsAsTypedAndTheMarksAreExplainedAfterTheNarrative)
{
    // Braces and backslashes are RTF syntax, so each must be escaped on the way out. Unescaped,
    // "\par 200" would turn into a paragraph break and its letters would be lost from the text.
    Claim().SetDebtorAddress(QStringLiteral("Flat {3}\\ Main"));
    Claim().SetDebtorIncome(QStringLiteral("\\par 200"));
    Claim().SetStageNo(QStringLiteral("{Stage} 2"));
    Cur.Bill()->CaseDetails()->Matter()->SetCaseType(QStringLiteral("Family {public} \\ law"));
    Cur.Bill()->SetNarrative(QStringLiteral("Care proceedings {two} children"));
    // Estimated work gives the form a mark to explain. Its explanation is then set on the
    // template's own phrase options before the export.
    Work(Part, QStringLiteral("Estimated work"), 60)->SetEstimated(true);
    Feed();
    auto T = MakeTemplate<TClaim1v18>();
    TPropertyPhrase* Estimated = T->ExportOptions()->PropertyPhrases()->Estimated();
    Estimated->SetUseLocal(true);
    Estimated->SetExplanation(QStringLiteral("(e) = estimated"));
    const TRTFDocument Doc = Export(*T);
    for (const char* Typed : {"Flat {3}\\ Main", "\\par 200", "{Stage} 2", "Family {public} \\ law"})
        EXPECT_TRUE(Doc.Text.contains(QString::fromLatin1(Typed))) << Typed;
    const qsizetype Narrative = Doc.Text.indexOf(QStringLiteral("Care proceedings {two} children"));
    ASSERT_GE(Narrative, 0);
    // The position is measured from the start of the narrative. The narrative has 31 characters
    // and the break two, so the explanation with its leading space must begin at 33, with nothing
    // in between.
    EXPECT_EQ(Doc.Text.mid(Narrative).indexOf(QStringLiteral(" (e) = estimated")),
              QStringLiteral("Care proceedings {two} children\n\n").size())
        << "a paragraph break, then the explanation";
}

TEST_F(Claim1Pages, SevenCounselReachTheAddendumAfterAClaim1AExportClearedTheChoice)
{
    // The counsel go straight into the schedules' list without a Feed(). The braces in their names
    // also test that the addendum escapes data text.
    for (int k = 0; k < 7; ++k) {
        auto* Counsel = new TCLAIM1SchItem(&S(), k, S().CounselList());
        Counsel->SetDescription(QStringLiteral("Counsel {%1}").arg(k + 1));
        Counsel->SetCategoryName(QStringLiteral("AC%1").arg(k + 1));
        Counsel->SetCounsel(Currency::FromPounds(100));
        S().CounselList()->Add(Counsel, -1);
    }
    S().SetWantCounselAddendum(false); // as a CLAIM 1A export leaves it
    auto T = MakeTemplate<TClaim1v18>();
    const TRTFDocument Doc = Export(*T);
    // The names are looked for from this heading onwards, since a name found on an earlier page
    // would not show that the addendum lists it.
    const qsizetype Addendum = Doc.Text.indexOf(QStringLiteral("Counsel's Account Information"));
    ASSERT_GE(Addendum, 0);
    for (int k = 1; k <= 7; ++k)
        EXPECT_TRUE(Doc.Text.mid(Addendum).contains(QStringLiteral("Counsel {%1}").arg(k))) << k;
}

TEST_F(Claim1Pages, TwoVatRatesGiveTheAddendumsVatTableARowEach)
{
    Work(Part, QStringLiteral("At twenty"), 60);
    Work(NewPart(5), QStringLiteral("At five"), 60);
    // Shares the 20 rate with the first part, so it would not show as a further rate in the VAT
    // table. It is the count of schedule lines below that shows it was left out.
    TPart* Excluded = NewPart(20);
    Work(Excluded, QStringLiteral("Work not claimed"), 60);
    Excluded->Options()->ExportSettings()->SetCLAIM1Export(etNotExported);
    Feed();
    auto T = MakeTemplate<TClaim1v18>();
    const TRTFDocument Doc = Export(*T);
    ASSERT_TRUE(S().VATAddendum());
    const qsizetype Vat = Doc.Text.indexOf(QStringLiteral("VAT Breakdown"));
    ASSERT_GE(Vat, 0);
    int Lines = 0;
    // A VAT row is known by its left edge, its three addendum columns and a rate of 20 or 5 in the
    // second cell, so heading and total rows are not counted.
    for (const TRTFRow& Row : Doc.Rows())
        if (Row.Left == 1850 && Row.Edges() == QList<int>{T->AddendumC, T->AddendumE, T->AddendumF}
            && (Row.Texts()[1] == u"20" || Row.Texts()[1] == u"5"))
            ++Lines;
    EXPECT_EQ(Lines, 2);
    // The schedule of time lists the two claimed lines, not the excluded one.
    int Claimed = 0;
    // Sixty minutes print as 1:00 in the sixth cell. All three pieces of work last an hour, so the
    // excluded one would raise the count to 3.
    for (const TRTFRow& Row : Doc.Rows())
        if (Row.Cells.size() == 14 && Row.Edges().last() == T->P4OfficeCol && Row.Texts()[5] == u"1:00")
            ++Claimed;
    EXPECT_EQ(Claimed, 2) << "an excluded part's work is on no page";
    // Page 8's totals are the schedules'.
    EXPECT_TRUE(Doc.Text.contains(S().NetProfitStr()));
    EXPECT_TRUE(Doc.Text.contains(S().GrandTotalStrEx()));
}

TEST_F(Claim1Pages, ACourtAssessedClaimAtTwoRatesStatesTheAssessedFiguresOnPageEight)
{
    TClaim1& C = Claim();
    C.SetClaimType(cctCourt);
    // The two awtOtherDisbs items must be added together on the form: 130 + 50 = 180 net and 26 +
    // 2.50 = 28.50 VAT. VAT of 2.50 on 50 is 5 per cent against 20 on the others, which makes this
    // a claim at two rates.
    for (const auto& [Type, Net, Vat] : {std::tuple{awtProfit, "500", "100"}, {awtOtherDisbs, "130", "26"},
                                         {awtOtherDisbs, "50", "2.50"}, {awtExpert, "70", "14"}}) {
        auto* L = static_cast<TClaim1Ass*>(C.AssItems()->Add(nullptr, -1));
        L->SetWorkType(Type);
        L->SetNet(kr::test::Money(Net));
        L->SetVat(kr::test::Money(Vat));
    }
    // An hour of ordinary work stands beside the assessed items. It must not appear in the figures
    // below, which come from the assessment alone.
    Work(Part, QStringLiteral("Drafting"), 60);
    auto T = MakeTemplate<TClaim1v18>();
    // As the claim's writer does: the form's rules, then the feed.
    T->SetTemplateVariables(&C);
    Feed();
    const TRTFDocument Doc = Export(*T);
    // The claim and VAT rows of page 8: label, net, VAT.
    QStringList Rows;
    // These six edges belong to the rows with separate net and VAT boxes. The grand total has five
    // and is checked on its own further down. mid(1, 3) drops the indent cell and keeps label, net
    // and VAT.
    for (const TRTFRow& Row : Doc.Rows())
        if (Row.Edges() == QList<int>{T->P7TableIndent, T->P7ClaimDescCol, T->P7ClaimNetCol, T->P7ClaimVatCol,
                                      T->P7TextEdgeCol, T->P7BorderCol})
            Rows << Row.Texts().mid(1, 3).join(u'|');
    // Net is 500 + 70 + 180 = 750 and VAT is 100 + 14 + 28.50 = 142.50, together 892.50. The row
    // for the cost of detailed assessment has no item, so its boxes stay empty instead of showing
    // zero.
    EXPECT_EQ(Rows, (QStringList{"|NET|VAT", "Profit costs|500.00|100.00", "Experts costs|70.00|14.00",
                                 "Other disbursements|180.00|28.50", "Cost of detailed assessment||",
                                 "Total|750.00|142.50"}));
    EXPECT_TRUE(Doc.Text.contains(QStringLiteral("Grand Total (NET + VAT)|892.50|")));
    EXPECT_EQ(S().GrandTotalStrEx(), QStringLiteral("892.50")) << "the schedules' own figure";
    // The grand total's box spans the net and VAT columns.
    bool GrandTotal = false;
    for (const TRTFRow& Row : Doc.Rows())
        if (Row.Text().contains(QStringLiteral("Grand Total (NET + VAT)"))) {
            GrandTotal = true;
            EXPECT_EQ(Row.Edges(), (QList<int>{T->P7TableIndent, T->P7ClaimDescCol, T->P7ClaimVatCol, T->P7TextEdgeCol,
                                               T->P7BorderCol}));
        }
    EXPECT_TRUE(GrandTotal);
    EXPECT_FALSE(Doc.Text.contains(QStringLiteral("VAT Breakdown"))) << "no addendum for a court-assessed claim";
}

TEST_F(Claim1Pages, Version17NamesTheFamilyGraduatedFeeCounsel)
{
    TBill& Bill = *Cur.Bill();
    // All three counsel are marked CLS and have an hour's conference, so the FGF flag alone
    // decides who is named, and Eve Fox is left out.
    for (const auto& [Name, FGF] : {std::pair{"Ann Brown", true}, {"Carl {Dane} & Co", true}, {"Eve Fox", false}}) {
        auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        Counsel->SetDescription(QString::fromLatin1(Name));
        Counsel->SetFGF(FGF);
        Counsel->SetCLS(true);
        auto* A = Work(Part, QStringLiteral("Conference"), 60);
        // The assignment is looked up by the counsel's name, so the counsel must be on the bill
        // with that description before the work refers to it.
        A->SetCounselAssignmentIndex(Bill.FindCAIndex(QString::fromLatin1(Name)));
    }
    Feed();
    auto T = MakeTemplate<TClaim1v17>();
    const TRTFDocument Doc = Export(*T);
    // The bars mark the cell's ends, so the cell must hold exactly these two names, in the order
    // they were added and parted by a comma. The braces in the second must come through as typed.
    EXPECT_TRUE(Doc.Text.contains(QStringLiteral("Names of counsel instructed:|Ann Brown, Carl {Dane} & Co|")));
}

} // namespace

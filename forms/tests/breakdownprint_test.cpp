// The breakdown of costs, the statement of costs and the Court of
// Protection short-form bill as the RTF reader sees them, in both layouts:
// a bill fed into the breakdown as the export engine feeds it, then
// written by the template. What is printed and in which order, which lines
// close a block (their figures underlined), the closing block of each kind,
// and the column positions a user edits and the settings file keeps.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/appnames.h"
#include "core/framework/krxml.h"
#include "core/framework/moneyhelpers.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/matter.h"
#include "core/model/category.h"
#include "core/model/modelclasses.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/model/tests/exportrtfsource.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/exportoptionsclasses.h"
#include "forms/breakdown.h"
#include "forms/breakdownlayouts.h"
#include "forms/breakdownpart.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QTemporaryDir>

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <memory>

namespace {

using kr::test::TRTFBlock;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

using kr::test::Q;
using kr::test::TTestRTFSource;

const QString Filler = QStringLiteral("\u00A0").repeated(16);

struct BreakdownPrint : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompt;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    QTemporaryDir Settings;
    QString Rtf; // the last document written, on one line

    void SetUp() override
    {
        RegisterModelClasses();
        RegisterCaseFileClasses();
        RegisterExportOptionsClasses();
        RegisterBillModelClasses();
        RegisterFormsClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        TBill& Bill = *Cur.Bill();
        static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(Q("Partner"));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Earner"));
        FE->SetCategoryIndex(0);
        PartAt(0);
    }
    void TearDown() override { InstallCurrent(Previous); }

    TBreakdown& B() { return *dynamic_cast<TBreakdown*>(Cur.Bill()->CaseDetails()->Breakdown()); }
    TBreakdownSchedules& S() { return *B().Schedules(); }

    // The bill's part at Index, made when missing, at 120.00 an hour.
    TPart* PartAt(int Index)
    {
        TBill& Bill = *Cur.Bill();
        while (Bill.Parts()->Count() <= Index)
            Bill.Parts()->Add(nullptr, -1);
        auto* P = static_cast<TPart*>(Bill.Parts()->ItemAt(Index));
        // Each bill part its own part of the breakdown.
        P->Options()->ExportSettings()->SetBreakdownExport(etSpecificPart);
        P->Options()->ExportSettings()->SetBreakdownExportPart(Index + 1);
        for (int r = 0; r < P->Rates()->Count(); ++r) {
            auto* Rates = static_cast<TRates*>(P->Rates()->ItemAt(r));
            Rates->Preparation()->SetAmount(Currency::FromPounds(120));
            Rates->Advocacy()->SetAmount(Currency::FromPounds(120));
        }
        return P;
    }
    TAttendance* Att(TAttendanceList* List, int Minutes, const char* Description = "Work")
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(Q(Description));
        A->SetFeeEarnerName(Q("Earner"));
        A->SetTime(Minutes);
        return A;
    }
    TDisbursement* Disb(TDisbursementList* List, int Pounds, const char* Description)
    {
        auto* D = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetDescription(Q(Description));
        D->SetAmount(Currency::FromPounds(Pounds));
        return D;
    }
    int AddParty(const char* Name)
    {
        TBill& Bill = *Cur.Bill();
        auto* P = static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1));
        P->SetDescription(Q(Name));
        return Bill.Parties()->Count() - 1;
    }
    TPartyWork* PartyWorkFor(TPart* P, int PartyIndex)
    {
        auto* PW = static_cast<TPartyWork*>(P->PartyWork()->Add(nullptr, -1));
        PW->SetPartyIndex(PartyIndex);
        return PW;
    }

    // The two-part fixture: part 1 limited, with summarily assessed costs,
    // a success fee, counsel, an expert and a blank disbursement; part 2
    // with documents and a disbursement.
    void TwoParts()
    {
        TBill& Bill = *Cur.Bill();
        static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1))->SetDescription(Q("Ms Brief"));
        Bill.CounselAssignments()->Add(nullptr, -1);
        TPart* One = PartAt(0);
        One->SetDescription(Q("Pre-action"));
        Att(One->Documents(), 60, "Perusal");
        auto* Step = static_cast<TProceduralStep*>(One->ProceduralSteps()->Add(nullptr, -1));
        Step->SetProcType(stHearingWithCounsel);
        TSummaryAssessmentDetails* SAS = Step->SummaryAssessmentDetails();
        SAS->SetEnabled(true);
        SAS->SetProfit(Currency::FromPounds(400));
        SAS->SetCounselAssignmentIndex(0);
        SAS->SetCounsel(Currency::FromPounds(250));
        Att(Step->Attendances(), 60);
        auto* Fee = static_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1));
        Fee->SetPercentage(Currency::FromPounds(50));
        One->SetSuccessFeeAssignment(0);
        Disb(One->MiscDisbs(), 500, "Brief fee")->SetCounselAssignmentIndex(0);
        Disb(One->MiscDisbs(), 300, "Expert {Dr} \\ report")->SetExpertFees(true);
        Disb(One->MiscDisbs(), 0, "Blank fee");
        One->IPLimitation()->SetAmount(Currency::FromPounds(100));
        TPart* Two = PartAt(1);
        Two->SetDescription(Q("Proceedings"));
        Att(Two->Documents(), 30, "Drafting");
        Disb(Two->MiscDisbs(), 50, "Court fee");
    }

    // What the export engine does before the template writes.
    void Feed(TBreakdownTemplate& T)
    {
        B().Clear();
        T.SetTemplateVariables(&B());
        Cur.Bill()->CommitExportParts(bekBreakdown, T.SplitCLSIP(), false, T.IsFRCStatement());
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToBreakdown(NotClaimed, dtFiles);
    }
    // Written after the feed; Adjust may change the calculated breakdown
    // first.
    TRTFDocument Written(TBreakdownTemplate& T, const std::function<void()>& Adjust = {})
    {
        Feed(T);
        if (Adjust)
            Adjust();
        TTestRTFSource Source;
        T.ApplyFontSettings();
        T.RTFExport(&B());
        const QString Bytes = QString::fromLatin1(Source.Writer.RTFBytes());
        Rtf = QString(Bytes).remove(Q("\r\n"));
        return kr::test::RTFStructure(Bytes);
    }
    template <class T>
    std::unique_ptr<T> Make(const char* Name = "Breakdown of Costs IP")
    {
        return CreateExportingTemplate<T>(Q(Name), Q("Breakdowns & Statements"), Settings.path(), false, true,
                                          false, false, false, QString());
    }
    // In every layout of the breakdown of costs (parties and categories
    // shown or not) the profit costs' closing line holds Total, the rows
    // above it add up to RowsPence, and the grand total is Grand.
    void ExpectEveryLayoutPrints(const QString& Total, long long RowsPence, const QString& Grand)
    {
        auto T = Make<TBreakdownTableTemplate>();
        const QRegularExpression Money(Q("\u00A3([0-9,]+\\.[0-9][0-9])"));
        const auto Pence = [](QString Figure) { return std::llround(Figure.remove(u',').toDouble() * 100); };
        for (const bool Parties : {false, true})
            for (const bool Categories : {false, true}) {
                SCOPED_TRACE(testing::Message() << "parties " << Parties << ", categories " << Categories);
                B().SetShowParties(Parties);
                B().SetShowCategories(Categories);
                const QStringList L = Lines(Written(*T));
                const int At = IndexOf(L, Total);
                ASSERT_GE(At, 0) << qPrintable(L.join(u'\n'));
                long long Rows = 0;
                for (int i = 0; i < At; ++i)
                    if (const QRegularExpressionMatch M = Money.match(L[i]); M.hasMatch())
                        Rows += Pence(M.captured(1));
                EXPECT_EQ(Rows, RowsPence) << qPrintable(L.join(u'\n'));
                EXPECT_NE(IndexOf(L, Grand), -1) << qPrintable(L.join(u'\n'));
            }
    }
    // The statement of costs when Statement, else the breakdown of costs,
    // in the table layout.
    std::unique_ptr<TBreakdownTableTemplate> MakeTable(bool Statement)
    {
        if (Statement)
            return Make<TSASTableTemplate>("Statement of Costs IP");
        return Make<TBreakdownTableTemplate>();
    }

    // The body's blocks' texts in order, cells of a row joined by " | ".
    static QStringList Lines(const TRTFDocument& D)
    {
        QStringList Out;
        for (const TRTFBlock& Block : D.Sections.last().Body)
            Out << (Block.IsRow ? Block.Row.Texts().join(Q(" | ")) : Block.Para.Text());
        return Out;
    }
    static int IndexOf(const QStringList& Lines, const QString& Part, int From = 0)
    {
        for (int i = From; i < Lines.size(); ++i)
            if (Lines[i].contains(Part))
                return i;
        return -1;
    }
};

// Whether Figure is underlined in the first line from From on that holds
// LineText.
bool UnderlinedIn(const TRTFDocument& D, const QString& LineText, const QString& Figure, int From = 0)
{
    const std::vector<TRTFBlock>& Body = D.Sections.last().Body;
    for (size_t i = size_t(From); i < Body.size(); ++i) {
        const TRTFBlock& Block = Body[i];
        if (!Block.Text().contains(LineText))
            continue;
        const kr::test::TRTFRun* Run = Block.IsRow ? Block.Row.RunWith(Figure) : Block.Para.RunWith(Figure);
        return Run && Run->Underline;
    }
    ADD_FAILURE() << "no line " << qPrintable(LineText);
    return false;
}

// The kinds in both layouts: the ruled title, rates utilised, sections in
// order, closing lines underlined, each kind's closing block, and the
// produced-by line last.
TEST_F(BreakdownPrint, EveryKindInBothLayoutsPrintsTheTwoPartBillInOrder)
{
    TwoParts();
    struct TCase
    {
        std::unique_ptr<TBreakdownTemplate> T;
        bool Table;
        const char* Title;
    };
    std::vector<TCase> Cases;
    Cases.push_back({Make<TBreakdownTableTemplate>(), true, "Breakdown of Costs"});
    Cases.push_back({Make<TBreakdownTradTemplate>(), false, "Breakdown of Costs"});
    Cases.push_back({Make<TSASTableTemplate>("Statement of Costs IP"), true, "Statement of Costs"});
    Cases.push_back({Make<TSASTradTemplate>("Statement of Costs IP (Traditional)"), false, "Statement of Costs"});
    Cases.push_back({Make<TCOPTableTemplate>("COP Short Form Bill"), true, "Bill of Costs"});
    Cases.push_back({Make<TCOPTradTemplate>("COP Short Form Bill (Traditional)"), false, "Bill of Costs"});
    for (TCase& C : Cases) {
        SCOPED_TRACE(qPrintable(C.T->Name()));
        const TRTFDocument D = Written(*C.T);
        const QStringList L = Lines(D);
        const std::vector<TRTFBlock>& Body = D.Sections.last().Body;

        // The title between two rules.
        const int Title = IndexOf(L, Q(C.Title));
        ASSERT_GT(Title, 0);
        if (C.Table) {
            ASSERT_TRUE(Body[size_t(Title)].IsRow);
            EXPECT_EQ(Body[size_t(Title)].Row.Edges(), (QList<int>{2000, 9000, 11000}));
            EXPECT_TRUE(Body[size_t(Title - 1)].Row.Cells[1].Top.On);
            EXPECT_TRUE(Body[size_t(Title + 1)].Row.Cells[1].Bottom.On);
            EXPECT_FALSE(Body[size_t(Title)].Row.Cells[1].Top.On);
            EXPECT_EQ(Body[size_t(Title)].Row.Cells[1].Paras[0].Align, 'c');
        } else {
            EXPECT_EQ(L[Title - 2], QString(74, u'_'));
            EXPECT_EQ(L[Title - 1], QString());
            EXPECT_EQ(L[Title + 1], QString(74, u'_'));
            EXPECT_EQ(Body[size_t(Title)].Para.Align, 'c');
        }

        // The Part's order of blocks.
        int At = Title;
        for (const char* Next : {"Part 1", "Rates Utilised", "Preparation", "Profit Costs", "Summarily Assessed Costs",
                                 "Documents", "Limited to", "Counsel's Fees", "Expert Fees", "Other Disbursements",
                                 "Total Part 1", "Part 2", "Rates Utilised", "Documents", "Solicitor's success fee",
                                 "Other Disbursements", "Total Part 2", "Summary", "Part 1", "Part 2",
                                 "Grand Total"}) {
            const int Found = IndexOf(L, Q(Next), At + 1);
            EXPECT_GT(Found, At) << Next;
            if (Found > At)
                At = Found;
        }
        // The one rates category shared by both parts has no heading.
        EXPECT_EQ(IndexOf(L, Q("Partner")), -1);
        // Part 1's profit is limited: the total before limitation without
        // VAT, then the limited total with its VAT.
        const int Limited = IndexOf(L, Q("Limited to"));
        EXPECT_TRUE(L[Limited - 1].contains(Q("£120.00")));
        EXPECT_FALSE(L[Limited - 1].contains(Q("£20.00")));
        EXPECT_TRUE(L[Limited].contains(Q("£100.00")) && L[Limited].contains(Q("£20.00")));
        // The assessed figures stand in the time column, adding to nothing.
        EXPECT_TRUE(L[IndexOf(L, Q("Summarily Assessed Costs"))].contains(
            Q("Profit Costs: £400.00. Counsel Costs: £250.00.")));

        // Closing lines: the last documents line before part 1's profit
        // total, and the part totals.
        EXPECT_TRUE(UnderlinedIn(D, Q("Documents"), Q("£120.00")));
        EXPECT_TRUE(UnderlinedIn(D, Q("Total Part 1"), Q("£900.00")));
        EXPECT_FALSE(UnderlinedIn(D, Q("Limited to"), Q("£100.00")));
        // The success fee, printed at the end of the bill in part 2, is
        // worked on part 1's work and assessed profit and on part 2's work
        // (50% of 580.00); it closes part 2's profit costs with no VAT: the
        // filler shows the underline. Part 1's limit holds part 1's costs
        // with its share (120.00 + 260.00 to 100.00): its share is cut to
        // nothing, its costs by 20.00; part 2 claims 60.00 with its share
        // of 30.00.
        EXPECT_TRUE(UnderlinedIn(D, Q("Solicitor's success fee"), Q("£290.00")));
        EXPECT_TRUE(Rtf.contains(Q("{\\ul ") + Q("\\~").repeated(16) + Q("}"))) << "sixteen non-breaking spaces";
        // Only the last summary line is underlined.
        const int Summary = IndexOf(L, Q("Summary"), IndexOf(L, Q("Total Part 2")));
        EXPECT_FALSE(UnderlinedIn(D, Q("Part 1"), Q("£900.00"), Summary));
        EXPECT_TRUE(UnderlinedIn(D, Q("Part 2"), Q("£140.00"), Summary));
        EXPECT_FALSE(UnderlinedIn(D, Q("£1,040.00"), Q("£1,040.00"), Summary));

        // The closing block of the kind, then the produced-by line last.
        const int Grand = IndexOf(L, Q("Grand Total"));
        const QString Signed = Q("Signed") + QString(47, u'.') + QString(8, u' ') + Q("Dated") + QString(31, u'.');
        // A cell's text is read simplified.
        const int SignedAt = IndexOf(L, C.Table ? Signed.simplified() : Signed);
        const int Rule = IndexOf(L, QString(74, u'.'));
        if (C.T->BreakdownType() == TBreakdownType::btSAS) {
            const int Truth = IndexOf(L, Q("The costs stated herein do not exceed"));
            EXPECT_GT(Truth, Grand);
            EXPECT_GT(SignedAt, Truth);
            EXPECT_TRUE(Rtf.contains(Signed));
            EXPECT_GT(IndexOf(L, Q("Solicitors for the"), SignedAt), SignedAt);
        } else {
            EXPECT_EQ(SignedAt, -1);
        }
        if (C.T->BreakdownType() == TBreakdownType::btCOP) {
            // The narrative heading opens the body, after the title.
            const int Narrative = IndexOf(L, Q("Summary of Work Done"));
            EXPECT_GT(Narrative, Title);
            EXPECT_LT(Narrative, IndexOf(L, Q("Part 1")));
            EXPECT_GT(Rule, Grand);
            EXPECT_EQ(IndexOf(L, Q("I certify that this bill is both accurate and complete")), Rule + 1);
        } else {
            EXPECT_EQ(Rule, -1);
            EXPECT_EQ(IndexOf(L, Q("Summary of Work Done")), -1);
        }
        EXPECT_TRUE(L.last().contains(kr::AppID()));
        EXPECT_TRUE(Rtf.contains(Q("\\par\\par\\par {\\fs16 ") + kr::AppID() + Q("}")));
        EXPECT_EQ(Rtf.indexOf(kr::AppID()), Rtf.lastIndexOf(kr::AppID()));
    }
}

// Case data with RTF's own characters reads as typed.
TEST_F(BreakdownPrint, DataWithBracesAndBackslashesReadsVerbatim)
{
    TwoParts();
    const int Party = AddParty("Smith {the} \\ elder");
    Att(PartyWorkFor(PartAt(1), Party)->Attendances(), 30);
    B().SetShowDisbs(true);
    B().SetShowParties(true);
    B().SetShowCategories(true);
    static_cast<TCategory*>(Cur.Bill()->Categories()->ItemAt(0))->SetDescription(Q("Partner {A} \\ B"));
    static_cast<TFeeEarner*>(Cur.Bill()->FeeEarners()->ItemAt(0))->SetCategoryIndex(0);
    auto T = Make<TBreakdownTableTemplate>();
    const TRTFDocument D = Written(*T);
    for (const char* Text : {"Expert {Dr} \\ report", "Smith {the} \\ elder", "Partner {A} \\ B"})
        EXPECT_TRUE(D.Text.contains(Q(Text))) << Text;
}
// The statement's closing texts join the phrases and the case's parties
// once: "Solicitors for the" and "the Claimant" give "Solicitors for the
// Claimant"; without a receiving party the statement of truth still reads.
TEST_F(BreakdownPrint, TheStatementsClosingTextsNameTheReceivingPartyOnce)
{
    TwoParts();
    auto T = Make<TSASTableTemplate>("Statement of Costs IP");
    QString Text = Written(*T).Text.simplified();
    EXPECT_TRUE(Text.contains(Q("the costs which the receiving party is liable to pay"))) << qPrintable(Text);
    auto* Party = static_cast<TCaseParty*>(Cur.Bill()->CaseDetails()->Matter()->Parties()->Add(nullptr, -1));
    Party->SetPartyName(Q("Harbour Ltd"));
    Party->SetStatus(Q("Claimant"));
    Party->SetCasePartyType(cptReceiving);
    Text = Written(*T).Text.simplified();
    EXPECT_TRUE(Text.contains(Q("Solicitors for the Claimant"))) << qPrintable(Text);
    EXPECT_FALSE(Text.contains(Q("the the")));
    EXPECT_TRUE(Text.contains(Q("the costs which the Claimant is liable to pay"))) << qPrintable(Text);
}

// A template of the summary kind, which no shipped template uses.
class TSummaryTemplate final : public TBreakdownTableTemplate
{
public:
    TSummaryTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                     bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent = nullptr)
        : TBreakdownTableTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate,
                                  aParent)
    {
        SetBreakdownType(TBreakdownType::btSummary);
    }
};

TEST_F(BreakdownPrint, PartCountsDecideTitlesTotalsAndTheSummary)
{
    struct TCase
    {
        const char* Name;
        int Parts; // bill parts with work
    };
    for (const TCase C : {TCase{"no part", 0}, TCase{"one part", 1}, TCase{"three parts", 3}}) {
        SCOPED_TRACE(C.Name);
        Cur.NewFile();
        TBill& Bill = *Cur.Bill();
        static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(Q("Partner"));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Earner"));
        FE->SetCategoryIndex(0);
        for (int i = 0; i < C.Parts; ++i)
            Att(PartAt(i)->Documents(), 60 * (i + 1), "Perusal");
        auto T = Make<TSASTableTemplate>("Statement of Costs IP");
        const TRTFDocument D = Written(*T);
        const QStringList L = Lines(D);
        int Total = -1;
        for (int i = 0; i < L.size() && Total < 0; ++i)
            if (L[i].startsWith(Q("Total |")))
                Total = i;
        const int Grand = IndexOf(L, Q("Grand Total"));
        ASSERT_EQ(S().PartCount(), C.Parts);
        if (C.Parts < 2) {
            EXPECT_EQ(IndexOf(L, Q("Part 1")), -1);
            EXPECT_EQ(IndexOf(L, Q("Total Part")), -1);
            EXPECT_EQ(IndexOf(L, Q("Summary")), -1);
            // The total of the schedules, a blank line, the grand total.
            ASSERT_GT(Total, 0);
            EXPECT_EQ(Grand, Total + 2);
            EXPECT_EQ(L[Total + 1].simplified(), QString());
        } else {
            EXPECT_EQ(Total, -1);
            int At = 0;
            for (int i = 1; i <= 3; ++i) {
                const QString Part = Q("Part %1").arg(i);
                At = IndexOf(L, Part, At);
                EXPECT_GT(At, 0) << i;
                const int PartTotal = IndexOf(L, Q("Total ") + Part, At);
                EXPECT_GT(PartTotal, At) << i;
                EXPECT_TRUE(UnderlinedIn(D, Q("Total ") + Part, Q("£"), At)) << i;
            }
            const int Summary = IndexOf(L, Q("Summary"), At);
            ASSERT_GT(Summary, 0);
            EXPECT_FALSE(UnderlinedIn(D, Q("Part 1"), Q("£"), Summary));
            EXPECT_FALSE(UnderlinedIn(D, Q("Part 2"), Q("£"), Summary));
            EXPECT_TRUE(UnderlinedIn(D, Q("Part 3"), Q("£"), Summary));
            EXPECT_FALSE(UnderlinedIn(D, Q("£720.00"), Q("£720.00"), Summary)) << "the summary total";
        }
        // Every kind closes with its block, parts or none.
        EXPECT_GT(IndexOf(L, Q("The costs stated herein do not exceed")), Grand);
    }
}

TEST_F(BreakdownPrint, TheSummaryKindPrintsAsABreakdown)
{
    TwoParts();
    auto Summary = CreateExportingTemplate<TSummaryTemplate>(Q("Summary"), Q("Breakdowns & Statements"),
                                                             Settings.path(), false, true, false, false, false,
                                                             QString());
    auto Breakdown = Make<TBreakdownTableTemplate>();
    const QStringList A = Lines(Written(*Summary));
    EXPECT_EQ(A, Lines(Written(*Breakdown)));
}

TEST_F(BreakdownPrint, TheRatesUtilisedBlock)
{
    TwoParts();
    auto T = Make<TBreakdownTableTemplate>();
    // A part that takes its rates from another part says so and nothing more.
    QStringList L = Lines(Written(*T, [&] {
        TExportingList* Rates = S().Part(1)->Rates();
        Rates->Clear();
        auto* Other = new TExportingRatesItem(S().Part(1));
        Other->SetRatesFromPart(1);
        Rates->Add(Other, -1);
    }));
    const int Part2 = IndexOf(L, Q("Part 2 - "));
    EXPECT_TRUE(L[Part2 + 1].contains(Q("Rates as per Part 1"))) << qPrintable(L[Part2 + 1]);
    EXPECT_EQ(IndexOf(L, Q("Rates Utilised"), Part2), -1);
    // A user rate class has no phrase: the line's own name for it.
    L = Lines(Written(*T, [&] {
        auto* Category = dynamic_cast<TExportingRatesCatItem*>(S().Part(0)->Rates()->ItemAt(0));
        ASSERT_NE(Category, nullptr);
        auto* User = new TExportingRatesItem(Category);
        User->SetRateClass(rcUSer1);
        User->SetDescription(Q("Court {visits}"));
        User->SetRate(Currency::FromPounds(75));
        Category->Items()->Add(User, -1);
    }));
    EXPECT_NE(IndexOf(L, Q("Court {visits} | 75.00")), -1);
    // One category name shared by the parts, case aside, prints no
    // heading; two names bring it back for every category.
    auto Rename = [&](const char* Name) {
        return [&, Name] {
            auto* Category = dynamic_cast<TExportingRatesCatItem*>(S().Part(1)->Rates()->ItemAt(0));
            ASSERT_NE(Category, nullptr);
            Category->SetCategoryName(Q(Name));
        };
    };
    L = Lines(Written(*T, Rename("PARTNER")));
    EXPECT_EQ(IndexOf(L, Q("Partner")), -1);
    EXPECT_EQ(IndexOf(L, Q("PARTNER")), -1);
    L = Lines(Written(*T, Rename("Assistant")));
    const int Rates1 = IndexOf(L, Q("Rates Utilised"));
    const int Rates2 = IndexOf(L, Q("Rates Utilised"), Rates1 + 1);
    EXPECT_GT(IndexOf(L, Q("Partner"), Rates1), Rates1);
    EXPECT_LT(IndexOf(L, Q("Partner"), Rates1), Rates2);
    EXPECT_GT(IndexOf(L, Q("Assistant"), Rates2), Rates2);
}

TEST_F(BreakdownPrint, SummarilyAssessedCostsSuccessFeesAndDisbursementLines)
{
    TwoParts();
    auto T = Make<TBreakdownTableTemplate>();
    // A label that ends with a colon gets no second one.
    TExportPhrase* Label = T->ExportOptions()->BreakdownEP()->SACProfit();
    Label->SetPhrase(QString());
    Label->SetSimpleText(Q("Assessed:"));
    Label->SetUseLocal(true);
    TRTFDocument D = Written(*T);
    QStringList L = Lines(D);
    EXPECT_TRUE(L[IndexOf(L, Q("Summarily Assessed Costs"))].contains(Q("| Assessed:£400.00. Counsel Costs: £250.00. |")))
        << qPrintable(L[IndexOf(L, Q("Summarily Assessed Costs"))]);
    // A success-fee line runs its description over the time column.
    for (const TRTFBlock& Block : D.Sections.last().Body)
        if (Block.Text().contains(Q("Solicitor's success fee")))
            EXPECT_EQ(Block.Row.Edges(), (QList<int>{7800, 9400, 11000}));
    auto Trad = Make<TBreakdownTradTemplate>();
    D = Written(*Trad);
    const QList<kr::test::TRTFTabStop> DisbTabs{{7940, 'r'}, {9780, 'r'}};
    for (const TRTFBlock& Block : D.Sections.last().Body)
        if (Block.Text().contains(Q("Solicitor's success fee")))
            EXPECT_EQ(Block.Para.Tabs, DisbTabs) << "the DisbItem style";
    // Without single disbursements one heading and a line per section;
    // with them, each section's heading and a line per disbursement.
    L = Lines(Written(*T));
    EXPECT_NE(L.indexOf(Q("Disbursements")), -1);
    EXPECT_EQ(IndexOf(L, Q("Brief fee")), -1);
    B().SetShowDisbs(true);
    L = Lines(Written(*T));
    EXPECT_EQ(L.indexOf(Q("Disbursements")), -1);
    const int Counsel = IndexOf(L, Q("Counsel's Fees"));
    EXPECT_EQ(IndexOf(L, Q("Brief fee")), Counsel + 1);
    EXPECT_TRUE(L[Counsel + 1].contains(Q("£500.00")));
    const int Blank = IndexOf(L, Q("Blank fee"));
    EXPECT_GT(Blank, IndexOf(L, Q("Other Disbursements")));
    // The blank disbursement closes part 1's disbursements.
    EXPECT_TRUE(L[Blank + 1].contains(Q("£800.00"))) << "the total follows a closing line at once";
}

// A block stands on one page with its total: the disbursements in one line
// a kind with their heading and total; itemised, a heading with its first
// line and the line that closes the block with the total under it; in both
// layouts (rows and paragraphs alike).
TEST_F(BreakdownPrint, BlocksAreKeptOnThePageOfTheirTotals)
{
    TwoParts();
    const auto Kept = [](const TRTFBlock& Block) {
        return Block.IsRow ? Block.Row.KeepWithNext : Block.Para.KeepNext;
    };
    auto Table = Make<TBreakdownTableTemplate>();
    auto Trad = Make<TBreakdownTradTemplate>();
    for (TBreakdownTemplate* T : {static_cast<TBreakdownTemplate*>(Table.get()), static_cast<TBreakdownTemplate*>(Trad.get())}) {
        SCOPED_TRACE(T == Table.get() ? "table" : "traditional");
        B().SetShowDisbs(false);
        TRTFDocument D = Written(*T);
        std::vector<TRTFBlock> Body = D.Sections.last().Body;
        QStringList L = Lines(D);
        const int Heading = L.indexOf(Q("Disbursements"));
        const int Total = IndexOf(L, Q("£800.00"), Heading);
        ASSERT_GT(Heading, 0);
        ASSERT_GT(Total, Heading);
        for (int i = Heading; i < Total; ++i)
            EXPECT_TRUE(Kept(Body[size_t(i)])) << qPrintable(L[i]);
        EXPECT_FALSE(Kept(Body[size_t(Total)])) << "the total ends the block";

        B().SetShowDisbs(true);
        D = Written(*T);
        Body = D.Sections.last().Body;
        L = Lines(D);
        const int Counsel = IndexOf(L, Q("Counsel's Fees"));
        const int Blank = IndexOf(L, Q("Blank fee"));
        ASSERT_GE(Counsel, 0);
        ASSERT_GT(Blank, Counsel);
        EXPECT_TRUE(Kept(Body[size_t(Counsel)])) << "a heading stays with its first line";
        EXPECT_TRUE(Kept(Body[size_t(Blank)])) << "the closing line stays with the total";
        EXPECT_FALSE(Kept(Body[size_t(Blank + 1)])) << qPrintable(L[Blank + 1]);
    }
}

TEST_F(BreakdownPrint, PartyWorkWithoutPartiesOrCategoriesIsCombinedAfterTheAssessedCosts)
{
    TwoParts();
    const int Smith = AddParty("Smith");
    const int Jones = AddParty("Jones");
    Att(PartyWorkFor(PartAt(0), Smith)->Attendances(), 30);
    Att(PartyWorkFor(PartAt(0), Jones)->Attendances(), 60);
    auto T = Make<TBreakdownTableTemplate>();
    QStringList L = Lines(Written(*T));
    const int SAC = IndexOf(L, Q("Summarily Assessed Costs"));
    EXPECT_TRUE(L[SAC + 1].contains(Q("Personal Attendances")) && L[SAC + 1].contains(Q("£180.00")))
        << qPrintable(L[SAC + 1]);
    EXPECT_EQ(IndexOf(L, Q("Smith")), -1);
    // Party by party, each under its name.
    B().SetShowParties(true);
    L = Lines(Written(*T));
    EXPECT_NE(IndexOf(L, Q("Smith")), -1);
    EXPECT_NE(IndexOf(L, Q("Jones")), -1);
}

// Three one-minute items at 246.30 an hour (4.105 each) for each of two
// parties: the bill claims each party's work as a row (12.315 made 12.32)
// and charges VAT on each row, so its profit costs are 24.64 and their VAT
// 4.92, where the items add up to 24.63 and VAT on that is 4.93. In every
// layout the breakdown prints the bill's figures, and its printed rows add
// up to them.
TEST_F(BreakdownPrint, EveryLayoutPrintsTheBillsProfitCostsAndItsRowsAddUp)
{
    TPart* One = PartAt(0);
    static_cast<TRates*>(One->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPence(24630));
    for (const char* Name : {"Smith", "Jones"}) {
        TPartyWork* Work = PartyWorkFor(One, AddParty(Name));
        for (int i = 0; i < 3; ++i)
            Att(Work->Attendances(), 1)->SetRateClass(rcPreparation);
    }
    ExpectEveryLayoutPrints(Q("\u00A324.64 | \u00A34.92"), 2464, Q("\u00A329.56"));
    EXPECT_TRUE(dynamic_cast<TBreakdownPart*>(S().Part(0))->TookEngineFigures());
}

// The same across a change of VAT rate: the first part's two parties' work
// at 17.5% (the bill's rows 12.32 each, their VAT 2.16 each), the second
// part's hour at 120.00 at 20% (VAT 24.00), stated as the breakdown's one
// part. Worked again by VAT rate the merged party work is 24.63; the
// breakdown prints the bill's 144.64 and 28.32 in every layout, its rows
// adding up to them.
TEST_F(BreakdownPrint, AcrossVatRatesEveryLayoutPrintsTheBillsProfitCosts)
{
    TBill& Bill = *Cur.Bill();
    Bill.VAT()->SetEnabled(true);
    TPart* One = PartAt(0);
    One->VAT()->SetEnabled(true);
    One->VAT()->SetAmount(Currency::FromPence(1750));
    static_cast<TRates*>(One->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPence(24630));
    for (const char* Name : {"Smith", "Jones"}) {
        TPartyWork* Work = PartyWorkFor(One, AddParty(Name));
        for (int i = 0; i < 3; ++i)
            Att(Work->Attendances(), 1)->SetRateClass(rcPreparation);
    }
    TPart* Two = PartAt(1);
    Two->Options()->ExportSettings()->SetBreakdownExportPart(1);
    Two->VAT()->SetEnabled(true);
    Two->VAT()->SetAmount(Currency::FromPounds(20));
    Att(Two->Documents(), 60, "Perusal");
    ExpectEveryLayoutPrints(Q("\u00A3144.64 | \u00A328.32"), 14464, Q("\u00A3172.96"));
}

// Two bill parts stated as the breakdown's one part: the first £120.00 of
// work with no success fee; the second £240.00 with a 50% success fee and
// a limit. The bill works the fee on the second part alone (£120.00) and
// caps that part with its fee: at £300.00 it claims £420.00 and £84.00 VAT,
// at £200.00 (below the part's work alone) £320.00 and £64.00. The
// breakdown and the statement of costs print the same, wherever the fee is
// placed.
TEST_F(BreakdownPrint, APartsSuccessFeeAndLimitStayWithThatPartInAMergedPart)
{
    TBill& Bill = *Cur.Bill();
    TPart* One = PartAt(0);
    Att(One->Documents(), 60, "Perusal");
    TPart* Two = PartAt(1);
    Two->Options()->ExportSettings()->SetBreakdownExportPart(1);
    Att(Two->Documents(), 120, "Drafting");
    auto* Fee = static_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1));
    Fee->SetPercentage(Currency::FromPounds(50));
    Two->SetSuccessFeeAssignment(0);
    Two->IPLimitation()->SetLimitType(ltMaximum);
    struct TCase
    {
        int Limit;
        const char *Limited, *Vat, *Grand;
    };
    for (const TCase C : {TCase{300, "420.00", "84.00", "504.00"}, TCase{200, "320.00", "64.00", "384.00"}})
        for (const TSuccessFeeLocation Where : {sflEndOfBill, sflEachPart, sflLastPart})
            for (const bool Statement : {false, true}) {
                SCOPED_TRACE(testing::Message() << "limit " << C.Limit << ", location " << int(Where)
                                                << ", statement " << Statement);
                Two->IPLimitation()->SetAmount(Currency::FromPounds(C.Limit));
                Fee->SetLocation(Where);
                auto T = MakeTable(Statement);
                const QStringList L = Lines(Written(*T));
                ASSERT_EQ(S().PartCount(), 1);
                const QString All = L.join(u'\n');
                const QString Pound = Q("\u00A3");
                const int SF = IndexOf(L, Q("Solicitor's success fee"));
                ASSERT_GE(SF, 0) << qPrintable(All);
                EXPECT_TRUE(L[SF].contains(Q("(on \u00A3240.00)")) && L[SF].contains(Q("\u00A3120.00")))
                    << qPrintable(L[SF]);
                const int Limited = IndexOf(L, Q("Limited to"));
                ASSERT_GE(Limited, 0) << qPrintable(All);
                EXPECT_TRUE(L[Limited].contains(Pound + Q(C.Limited)) && L[Limited].contains(Pound + Q(C.Vat)))
                    << qPrintable(L[Limited]);
                const int Grand = IndexOf(L, Q("Grand Total"));
                ASSERT_GE(Grand, 0) << qPrintable(All);
                EXPECT_TRUE(L[Grand].contains(Pound + Q(C.Grand))) << qPrintable(All);
            }
    // Costs assessed summarily in the first part's hearing are that part's:
    // the second part's fee is not taken on them.
    B().SetSuccessFeeOnSAS(true);
    auto* Step = static_cast<TProceduralStep*>(One->ProceduralSteps()->Add(nullptr, -1));
    Step->SetProcType(stHearingWithoutCounsel);
    Step->SummaryAssessmentDetails()->SetEnabled(true);
    Step->SummaryAssessmentDetails()->SetProfit(Currency::FromPounds(400));
    Att(Step->Attendances(), 60);
    auto T = Make<TBreakdownTableTemplate>();
    const QStringList L = Lines(Written(*T));
    const int SF = IndexOf(L, Q("Solicitor's success fee"));
    ASSERT_GE(SF, 0) << qPrintable(L.join(u'\n'));
    EXPECT_TRUE(L[SF].contains(Q("(on \u00A3240.00)"))) << qPrintable(L[SF]);
}

// Two bill parts stated as the breakdown's one part, each assigned to a
// success fee of its own: the first £120.00 of work and £60.00 of costs of
// assessment at 25%, the second £240.00 at 50%. Each fee is worked on its
// own part's profit costs (£30.00 and £120.00), the costs of assessment
// once, in a line of their own (£15.00) where the fee is taken on them and
// not at all where it is not, wherever the fees are placed.
TEST_F(BreakdownPrint, EachMergedPartsSuccessFeeIsWorkedOnThatPartAlone)
{
    TBill& Bill = *Cur.Bill();
    TPart* One = PartAt(0);
    Att(One->Documents(), 60, "Perusal");
    Att(One->Costs()->Attendances(), 30, "Assessment");
    TPart* Two = PartAt(1);
    Two->Options()->ExportSettings()->SetBreakdownExportPart(1);
    Att(Two->Documents(), 120, "Drafting");
    for (const int Percent : {25, 50}) {
        auto* Fee = static_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1));
        Fee->SetPercentage(Currency::FromPounds(Percent));
    }
    One->SetSuccessFeeAssignment(0);
    Two->SetSuccessFeeAssignment(1);
    const QString Pound = Q("\u00A3");
    for (const TSuccessFeeLocation Where : {sflEachPart, sflEndOfBill})
        for (const bool OnCosts : {false, true}) {
            SCOPED_TRACE(testing::Message() << "location " << int(Where) << ", on costs " << OnCosts);
            for (int k = 0; k < 2; ++k)
                static_cast<TSuccessFee*>(Bill.SuccessFees()->ItemAt(k))->SetLocation(Where);
            B().SetSuccessFeeOnCostsOfAssessment(OnCosts);
            auto T = Make<TBreakdownTableTemplate>();
            const QStringList L = Lines(Written(*T));
            ASSERT_EQ(S().PartCount(), 1);
            const QString All = L.join(u'\n');
            QStringList Fees;
            for (const QString& Line : L)
                if (Line.contains(Q("(on ")))
                    Fees << Line;
            struct TFee
            {
                const char *On, *Amount;
            };
            std::vector<TFee> Expected{{"120.00", "30.00"}, {"240.00", "120.00"}};
            if (OnCosts)
                Expected.push_back({"60.00", "15.00"});
            EXPECT_EQ(Fees.size(), qsizetype(Expected.size())) << qPrintable(All);
            for (const TFee& F : Expected) {
                const int At = IndexOf(L, Q("(on ") + Pound + Q(F.On) + Q(")"));
                ASSERT_GE(At, 0) << F.On << "\n" << qPrintable(All);
                EXPECT_TRUE(L[At].contains(Pound + Q(F.Amount))) << qPrintable(L[At]);
            }
            // £420.00 of work and the fees, with VAT at 20%.
            const int Grand = IndexOf(L, Q("Grand Total"));
            ASSERT_GE(Grand, 0) << qPrintable(All);
            EXPECT_TRUE(L[Grand].contains(Pound + Q(OnCosts ? "702.00" : "684.00"))) << qPrintable(All);
        }
}

// A bill across a change of VAT rate stated as the breakdown's one part:
// the first part's £120.00 of work at 17.5%, the second's £240.00 at 20%,
// counsel's fees of £1,000.00 and £200.00, each at its part's rate. The
// solicitor's success fee of 50% on both parts (£180.00) carries the VAT
// of each part's share at that part's rate (10.50 + 24.00), and counsel's
// of 50% (£600.00) likewise (87.50 + 20.00), wherever the fee is claimed;
// a fee at a VAT rate of its own keeps that rate.
TEST_F(BreakdownPrint, ASuccessFeeOverPartsAtTwoVatRatesCarriesEachSharesVat)
{
    TBill& Bill = *Cur.Bill();
    Bill.VAT()->SetEnabled(true);
    static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1))->SetDescription(Q("Ms Brief"));
    Bill.CounselAssignments()->Add(nullptr, -1);
    auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->ItemAt(0));
    Counsel->SetSuccessFeePercentage(Currency::FromPounds(50));
    auto* Fee = static_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1));
    Fee->SetPercentage(Currency::FromPounds(50));
    struct TBillPart
    {
        int Minutes, Counsel;
        Currency Rate;
    };
    const TBillPart Parts[] = {{60, 1000, Currency::FromPence(1750)}, {120, 200, Currency::FromPounds(20)}};
    for (int i = 0; i < 2; ++i) {
        TPart* P = PartAt(i);
        P->Options()->ExportSettings()->SetBreakdownExportPart(1);
        P->VAT()->SetEnabled(true);
        P->VAT()->SetAmount(Parts[i].Rate);
        Att(P->Documents(), Parts[i].Minutes, "Perusal");
        TDisbursement* D = Disb(P->MiscDisbs(), Parts[i].Counsel, "Brief fee");
        D->SetCounselAssignmentIndex(0);
        D->SetVAT(RoundMoney(kr::VatAtRate(D->Amount(), Parts[i].Rate)));
        P->SetSuccessFeeAssignment(0);
    }
    const QString Pound = Q("\u00A3");
    struct TCase
    {
        const char* Name;
        TSuccessFeeLocation Where;
        int FeeVat;                  // the fees' own rate in hundredths of a percent, -1 "As Part"
        const char *SFVat, *CounselSF; // the solicitor's fee's VAT; counsel's fee and its VAT
        const char* Grand;
    };
    // The grand total: work 360.00 + 69.00, counsel 1,200.00 + 215.00, the
    // fees 780.00 and their VAT.
    const TCase Cases[] = {
        {"at the last part", sflLastPart, -1, "34.50", "\u00A3600.00 | \u00A3107.50", "2,766.00"},
        {"at each part", sflEachPart, -1, "34.50", "\u00A3600.00 | \u00A3107.50", "2,766.00"},
        {"at the end of the bill", sflEndOfBill, -1, "34.50", "\u00A3600.00 | \u00A3107.50", "2,766.00"},
        {"at 17.5% of its own", sflLastPart, 1750, "31.50", "\u00A3600.00 | \u00A3105.00", "2,760.50"},
    };
    for (const TCase& C : Cases)
        for (const bool Statement : {false, true}) {
            SCOPED_TRACE(testing::Message() << C.Name << (Statement ? ", statement" : ", breakdown"));
            Fee->SetLocation(C.Where);
            const Currency Own = C.FeeVat < 0 ? Currency::FromPounds(-1) : Currency::FromPence(C.FeeVat);
            Fee->SetVatRate(Own);
            Counsel->SetSFVatRate(Own);
            auto T = MakeTable(Statement);
            B().SetShowDisbs(true);
            const QStringList L = Lines(Written(*T));
            const QString All = L.join(u'\n');
            ASSERT_EQ(S().PartCount(), 1);
            auto* Part = dynamic_cast<TBreakdownPart*>(S().Part(0));
            ASSERT_NE(Part, nullptr);
            ASSERT_EQ(Part->SuccessFees()->Count(), 1) << qPrintable(All);
            auto* SF = dynamic_cast<TExportingSuccessFee*>(Part->SuccessFees()->GetItem(0));
            ASSERT_NE(SF, nullptr);
            EXPECT_EQ(SF->SFAmount(), Currency::FromPounds(180));
            EXPECT_EQ(SF->SFVat().ToFixedText(2), Q(C.SFVat));
            const int Line = IndexOf(L, Q("Ms Brief"), IndexOf(L, Q("Counsel's Success Fees")));
            ASSERT_GE(Line, 0) << qPrintable(All);
            EXPECT_TRUE(L[Line].contains(Q(C.CounselSF))) << qPrintable(L[Line]);
            const int Grand = IndexOf(L, Q("Grand Total"));
            ASSERT_GE(Grand, 0) << qPrintable(All);
            EXPECT_TRUE(L[Grand].contains(Pound + Q(C.Grand))) << qPrintable(All);
        }
    // On the first part alone the fee (£60.00) is at that part's 17.5%,
    // though the part it stands in ends at 20%.
    static_cast<TPart*>(Bill.Parts()->ItemAt(1))->SetSuccessFeeAssignment(-1);
    Fee->SetVatRate(Currency::FromPounds(-1));
    for (const TSuccessFeeLocation Where : {sflLastPart, sflEndOfBill}) {
        SCOPED_TRACE(testing::Message() << "location " << int(Where));
        Fee->SetLocation(Where);
        auto T = MakeTable(false);
        Written(*T);
        auto* Part = dynamic_cast<TBreakdownPart*>(S().Part(0));
        ASSERT_NE(Part, nullptr);
        ASSERT_EQ(Part->SuccessFees()->Count(), 1);
        auto* SF = dynamic_cast<TExportingSuccessFee*>(Part->SuccessFees()->GetItem(0));
        ASSERT_NE(SF, nullptr);
        EXPECT_EQ(SF->SFAmount(), Currency::FromPounds(60));
        EXPECT_EQ(SF->SFVat(), Currency::FromPence(1050));
    }
}

// Column positions: typed in centimetres, kept in the settings file,
// copied by Assign within one layout only.
TEST_F(BreakdownPrint, ColumnPositionsAreTypedKeptAndCopied)
{
    auto T = Make<TBreakdownTableTemplate>();
    QStringList Values;
    T->ColumnValues(Values);
    EXPECT_EQ(Values, (QStringList{Q("Description=7.06"), Q("Time=13.76"), Q("Amount=16.58"), Q("VAT=19.40")}));
    T->SetHasChanged(false);
    struct TCase
    {
        const char* Typed;
        int32_t Twips;
        bool Changed;
    };
    for (const TCase C : {TCase{"abc", 7800, false}, TCase{"-1", 7800, false}, TCase{"13.76", 7800, false},
                          TCase{"2.5", 1417, true}}) {
        T->SetHasChanged(false);
        T->SaveColumnValue(1, Q("Time"), Q(C.Typed));
        EXPECT_EQ(T->TimeCol(), C.Twips) << C.Typed;
        EXPECT_EQ(T->HasChanged(), C.Changed) << C.Typed;
    }
    ASSERT_TRUE(T->SaveUserSettings());
    // The next export's template, or the next run's, reads it back.
    EXPECT_EQ(Make<TBreakdownTableTemplate>()->TimeCol(), 1417);
    // A key holding no number or a negative one keeps the default.
    QFile File(T->SettingsFilePath());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    QByteArray Xml = File.readAll();
    File.close();
    ASSERT_TRUE(Xml.contains("<TimeCol>1417</TimeCol>"));
    ASSERT_TRUE(Xml.contains("<VatCol>11000</VatCol>"));
    Xml.replace("<TimeCol>1417</TimeCol>", "<TimeCol>-5</TimeCol>").replace("<VatCol>11000</VatCol>",
                                                                            "<VatCol>wide</VatCol>");
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(Xml);
    File.close();
    auto Reread = Make<TBreakdownTableTemplate>();
    EXPECT_EQ(Reread->TimeCol(), 7800);
    EXPECT_EQ(Reread->VatCol(), 11000);

    // Assign copies the positions of its own layout only.
    auto Trad = Make<TBreakdownTradTemplate>("Breakdown of Costs IP (Traditional)");
    Trad->SaveColumnValue(3, Q("Party Left"), Q("1"));
    Trad->SaveColumnValue(4, Q("Rates Right"), Q("5"));
    auto Copy = Make<TSASTradTemplate>("Statement of Costs IP (Traditional)");
    Copy->Assign(Trad.get());
    EXPECT_EQ(Copy->PartyLeft(), 566);
    EXPECT_EQ(Copy->RatesRight(), 2834);
    Reread->SaveColumnValue(0, Q("Description"), Q("1"));
    Copy->Assign(Reread.get());
    EXPECT_EQ(Copy->PartyLeft(), 566);
    Reread->Assign(Trad.get());
    EXPECT_EQ(Reread->DescCol(), 566);
}

TEST_F(BreakdownPrint, TheTraditionalLayoutsTabsFollowItsPositions)
{
    TwoParts();
    auto* Party =
        static_cast<TCaseParty*>(Cur.Bill()->CaseDetails()->Matter()->Parties()->Add(nullptr, -1));
    Party->SetPartyName(Q("Harbour Ltd"));
    Party->SetStatus(Q("Claimant"));
    auto T = Make<TBreakdownTradTemplate>("Breakdown of Costs IP (Traditional)");
    EXPECT_EQ(T->LeftMargin(), 1130);
    EXPECT_TRUE(T->IsTraditionalTemplate());
    T->SaveColumnValue(3, Q("Party Left"), Q("1"));
    T->SaveColumnValue(4, Q("Rates Right"), Q("5"));
    const TRTFDocument D = Written(*T);
    bool Rates = false;
    bool Item = false;
    for (const TRTFBlock& Block : D.Sections.last().Body) {
        if (Block.Para.Text().startsWith(Q("Preparation\t"))) {
            Rates = true;
            EXPECT_EQ(Block.Para.Tabs, (QList<kr::test::TRTFTabStop>{{2834, 'r'}}));
        }
        if (Block.Para.Text().startsWith(Q("Documents\t"))) {
            Item = true;
            EXPECT_EQ(Block.Para.Tabs, (QList<kr::test::TRTFTabStop>{{4800, 'l'}, {7940, 'r'}, {9780, 'r'}}));
        }
    }
    EXPECT_TRUE(Rates && Item);
    // The case-party style carries the party tab.
    EXPECT_TRUE(Rtf.contains(Q("\\tx566")));
}

} // namespace

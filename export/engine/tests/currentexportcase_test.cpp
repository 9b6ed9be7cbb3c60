// The open case as the export run reads it: the file and folder names, the
// parts' assignments swapped for fixed costs without marking the file
// changed, and which kinds have parts to export.

#include "export/engine/currentexportcase.h"

#include "budget/budgetclasses.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/work/attendance.h"
#include "core/work/feeearner.h"
#include "core/work/successfee.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/billmodel/jbill.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/claim1settings.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test works on an open case of its own: Cur is installed as the program's current one and
// holds a new file, while Case is handed nothing and has to find that file by itself. A test
// therefore changes the bill through Cur and asks Case for the outcome. App and Prompts are
// declared before Cur, so they outlive it, members being destroyed in reverse order.
struct CurrentCase : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    // What was installed before SetUp. TearDown puts it back before the fixture's members are
    // destroyed, so the program is not left pointing at a dead Cur.
    TCurrent* Previous = nullptr;
    TCurrentExportCase Case;

    void SetUp() override
    {
        // The classes are registered before NewFile, so that they are known when the new file
        // builds its objects.
        RegisterCaseFileClasses();
        RegisterBudgetClasses();
        RegisterBillModelClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
    }
    void TearDown() override { InstallCurrent(Previous); }
    // Answers the new part's export settings, not the part, as most tests set only those; one that
    // needs the part itself gets it with GetItem(0).
    TPartExportSettings* AddPart()
    {
        return static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1))->Options()->ExportSettings();
    }
};

} // namespace

TEST_F(CurrentCase, FilesGoToTheBillsFolderOrTheExportedDocumentsFolder)
{
    QTemporaryDir Dir;
    // With edlDefinedPath the options use the path given next, so the temporary folder is what
    // ExportFolder falls back to while the bill has no folder of its own.
    App.Options().SetExportedDocumentsLocation(edlDefinedPath);
    App.Options().SetExportedDocumentsPath(Dir.path());
    EXPECT_TRUE(Case.CaseFileName().isEmpty());
    EXPECT_EQ(Case.ExportFolder(), Dir.path() + QLatin1Char('/')) << "never the root folder";
    Cur.Bill()->SetDefaultFileLocation(QStringLiteral("/bills"));
    // The closing slash is added on the way: /bills goes in and /bills/ comes out, the same form
    // as the options' folder, so a file name can be joined straight on.
    EXPECT_EQ(Cur.Bill()->DefaultFileLocation(), QStringLiteral("/bills/"));
    EXPECT_EQ(Case.ExportFolder(), QStringLiteral("/bills/"));
    Cur.MyFile()->DiskFileProperties()->SetFileNameFull(QStringLiteral("/cases/Harbour, Quay.krxd"));
    EXPECT_EQ(Case.CaseFileName(), QStringLiteral("/cases/Harbour, Quay.krxd"));
}

TEST_F(CurrentCase, TheFixedCostsSwapIsUndoneAndNeverMarksTheFileChanged)
{
    TPartExportSettings* First = AddPart();
    TPartExportSettings* Second = AddPart();
    // The two parts mirror each other, so that a swap shows on both. First goes from
    // etSpecificPart to its fixed costs value etNotExported, and Second from etNotExported to
    // etNextAvailablePart.
    First->SetBreakdownExport(etSpecificPart);
    First->SetFRCExport(etNotExported);
    Second->SetBreakdownExport(etNotExported);
    Second->SetFRCExport(etNextAvailablePart);
    // One part with a fixed costs assignment is enough for false, although First has none.
    EXPECT_FALSE(Case.NoFRCPartAssigned());
    // Cleared after the setters above, so that a flag found set at the end can come only from the
    // swap or the restore.
    UI->SetDataChangedFlag(false);
    Case.SwapFRCAssignments();
    EXPECT_EQ(First->BreakdownExport(), etNotExported);
    EXPECT_EQ(Second->BreakdownExport(), etNextAvailablePart);
    // Swap and restore belong together: between them the breakdown settings hold the fixed costs
    // values, and whatever reads the parts then sees those.
    Case.RestoreFRCAssignments();
    EXPECT_EQ(First->BreakdownExport(), etSpecificPart);
    EXPECT_EQ(Second->BreakdownExport(), etNotExported);
    EXPECT_FALSE(UI->DataChangedFlag());
}

TEST_F(CurrentCase, PartsToExportByKind)
{
    TPartExportSettings* S = AddPart();
    // The assignment for the bill keeps its default, which exports the part; the two switched off
    // here answer false for their own kinds and leave edBill alone.
    S->SetCLAIM1Export(etNotExported);
    S->SetJBillExport(etNotExported);
    EXPECT_TRUE(Cur.Bill()->IsExportingParts(edBill));
    EXPECT_FALSE(Cur.Bill()->IsExportingParts(edCLAIM1));
    // The second argument outweighs the part's own assignment: with the same settings the answer
    // turns from false to true.
    EXPECT_TRUE(Cur.Bill()->IsExportingParts(edCLAIM1, true)) << "a CCMS claim takes every part";
    EXPECT_FALSE(Cur.Bill()->IsExportingParts(edJBill));
    EXPECT_TRUE(Cur.Bill()->IsExportingParts(edNOC)) << "a kind without assignments";
    // Exclusion outweighs the assignment. The one part is still assigned to the bill, yet nothing
    // is left to export.
    static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(0))->SetExcluded(true);
    EXPECT_FALSE(Cur.Bill()->IsExportingParts(edBill));
}

TEST_F(CurrentCase, AnElectronicBillWithoutPartsIsNotExported)
{
    AddPart()->SetJBillExport(etNotExported);
    // The refusal is a message and not a question, so no answer of the user's can carry the export
    // on.
    EXPECT_FALSE(Case.RunDataChecks(edJBill, QStringLiteral("New Bill (Precedent S)")));
    EXPECT_EQ(Prompts.Messages,
              QStringList{QStringLiteral("The electronic bill cannot be exported because there are no parts to export.")});
    EXPECT_TRUE(Case.RunDataChecks(edBill, QStringLiteral("3 Column IP Bill")));
}

TEST_F(CurrentCase, EachKindWithTotalsAnswersItsDocumentsSchedules)
{
    RegisterLegalAidClasses();
    // The file made in SetUp is older than this registration. A new one is made so that its case
    // details hold a TClaim1 for the cast below.
    Cur.NewFile();
    TCaseDetails* Details = Cur.Bill()->CaseDetails();
    auto* Bill = dynamic_cast<TExportingBill*>(Details->ExportingBill());
    auto* JBill = dynamic_cast<TJBill*>(Details->JBill());
    auto* Budget = dynamic_cast<TCostsBudget*>(Details->CostsBudget());
    auto* Claim = dynamic_cast<TClaim1*>(Details->CLAIM1());
    // All four are dereferenced to build the table, so a null has to end the test here.
    ASSERT_TRUE(Bill && JBill && Budget && Claim);
    // The schedules are compared by address: an object of the right type that belongs to another
    // document would fail. Kinds without totals answer null.
    const struct
    {
        TExportDocuments Doc;
        TExportingSchedules* Expected;
    } Cases[] = {
        {edBill, Bill->Schedules()},
        {edCLAIM1, Claim->Schedules()},
        {edJBill, JBill->Schedules()},
        {edCostsBudget, Budget->Schedules()},
        {edReport, nullptr},
        {edFrontSheet, nullptr},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Case.Schedules(C.Doc), C.Expected) << int(C.Doc);
    EXPECT_NE(dynamic_cast<TBudgetTarnwickLines*>(Budget->Schedules()), nullptr)
        << "the budget's schedules give the totals processor their one file";
}

TEST_F(CurrentCase, DataChecksAskByKindInOrderAndNoStopsTheExport)
{
    AddPart();
    TBill& B = *Cur.Bill();
    auto* Bob = static_cast<TFeeEarner*>(B.FeeEarners()->Add(nullptr, -1));
    Bob->SetDescription(QStringLiteral("Bob"));
    Bob->SetCategoryIndex(-1);
    auto* Part = static_cast<TPart*>(B.Parts()->GetItem(0));
    auto* Att = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
    // The index is looked up by name, so Bob's description has to be set before this line.
    Att->SetWorkAssignmentIndex(B.FindWAIndex(QStringLiteral("Bob")));
    Att->SetTime(30);
    B.SuccessFees()->Add(nullptr, -1);
    const QString NoCategory = QStringLiteral("The program has detected that at least one of the fee earners is not "
                                              "assigned to a category. Do you wish to proceed?");
    const QString NoPart = QStringLiteral("The program has detected that at least one of the defined success fees is "
                                          "not assigned to a part. Do you wish to proceed?");
    struct Row
    {
        TExportDocuments Doc;
        // The list only refers to its answers. They live as long as Rows because the rows are
        // built in place from braces; a Row copied out of the table would not take them along.
        std::initializer_list<TPromptAnswer> Answers;
        bool Goes;
        QStringList Asked;
    };
    // Answers are used in the order of the questions, and a No ends the checks. In the second row
    // Yes leads on to the success fee question and No then stops the export. The costs budget asks
    // about categories alone, and the last three kinds ask nothing about the same data.
    const Row Rows[] = {
        {edBill, {TPromptAnswer::Yes, TPromptAnswer::Yes}, true, {NoCategory, NoPart}},
        {edBill, {TPromptAnswer::Yes, TPromptAnswer::No}, false, {NoCategory, NoPart}},
        {edBreakdown, {TPromptAnswer::No}, false, {NoCategory}},
        {edCostsBudget, {TPromptAnswer::Yes}, true, {NoCategory}},
        {edCLSSchedule, {}, true, {}},
        {edFrontSheet, {}, true, {}},
        {edReport, {}, true, {}},
    };
    for (const Row& C : Rows) {
        SCOPED_TRACE(int(C.Doc));
        // Questions gather over the whole test, so without this a row would be compared with those
        // of the rows before it as well.
        Prompts.Questions.clear();
        Prompts.Script(C.Answers);
        EXPECT_EQ(Case.RunDataChecks(C.Doc, QString()), C.Goes);
        EXPECT_EQ(Prompts.Questions, C.Asked);
    }
}

TEST_F(CurrentCase, TheFrontSheetAsksAboutZeroRatesOnlyWhenItShowsThem)
{
    AddPart();
    TBill& B = *Cur.Bill();
    static_cast<TCategory*>(B.Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
    auto* Alice = static_cast<TFeeEarner*>(B.FeeEarners()->Add(nullptr, -1));
    Alice->SetDescription(QStringLiteral("Alice"));
    Alice->RenumberCategoryIndexes(0, -1);
    auto* Part = static_cast<TPart*>(B.Parts()->GetItem(0));
    auto* Att = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
    Att->SetWorkAssignmentIndex(B.FindWAIndex(QStringLiteral("Alice")));
    Att->SetTime(30);
    auto* EB = dynamic_cast<TExportingBill*>(B.CaseDetails()->ExportingBill());
    ASSERT_TRUE(EB);
    EB->SetRatesPosition(rdPart);
    EXPECT_TRUE(Case.RunDataChecks(edFrontSheet, QString()));
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    // Nothing but the position of the rates changes between the two checks, so the question comes
    // from the front sheet showing them. The list of categories follows the text compared below,
    // hence startsWith.
    EB->SetRatesPosition(rdFrontSheet);
    EXPECT_FALSE(Case.RunDataChecks(edFrontSheet, QString())) << "nobody answers Yes";
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].startsWith("The program has detected that the following categories have zero "
                                                "rates in at least one part in which they are claimed:\r\n"));
}

TEST_F(CurrentCase, TheOwnBudgetsOffersCountOnlyWhenItIsInTheDiscussion)
{
    TBill& B = *Cur.Bill();
    for (const char* Profit : {"0", "100"}) {
        auto* P = static_cast<TCostsBudgetPhase*>(B.CostsBudgetPhases()->Add(nullptr, -1));
        // The count already includes the phase just added, so the second phase gets an ID one
        // higher than the first.
        P->SetPhaseID(200 + B.CostsBudgetPhases()->Count());
        P->SetPhaseType(bptContingent);
        P->SetOffered(Money("50"));
        // Both phases offer 50 in all. A profit of 0 fits into that, while the second phase's 100
        // is more than the whole offer.
        P->SetOfferedProfit(Money(Profit));
    }
    auto* Budget = dynamic_cast<TCostsBudget*>(B.CaseDetails()->CostsBudget());
    ASSERT_TRUE(Budget);
    Budget->SetIncludeOwnBudgetInDiscussion(false);
    EXPECT_TRUE(Case.OffersConsistent());
    Budget->SetIncludeOwnBudgetInDiscussion(true);
    EXPECT_FALSE(Case.OffersConsistent());
}

TEST_F(CurrentCase, PrivateLawFixedFeesOfOneClaimMustShareRegionAndCourt)
{
    TClaim1 Claim;
    // Children and domestic abuse differ in region alone, children and finance in court alone.
    // Each pair thus brings out one wording, and all three together the one that names both.
    Claim.Children2010Settings()->SetRegion(cprrLondon);
    Claim.Finance2010Settings()->SetRegion(cprrLondon);
    Claim.DomesticAbuse2010Settings()->SetRegion(cprrNonLondon);
    Claim.Children2010Settings()->SetFinished(ccfCounty);
    Claim.Finance2010Settings()->SetFinished(ccfFPC);
    Claim.DomesticAbuse2010Settings()->SetFinished(ccfCounty);
    const QString Start = QStringLiteral("The program has detected that you are exporting two or more PFLRS fixed "
                                         "fees where ");
    const QString Middle = QStringLiteral(" It is not possible to specify different values when making a CCMS claim "
                                          "and if you proceed one of your fixed fees ");
    const QString End = QStringLiteral("be priced incorrectly by CCMS.\r\n\r\nWe would recommend that you claim each "
                                       "fixed fee as a separate claim, however you may choose to proceed and claim "
                                       "both fees in a single claim. Do you wish to do this?");
    struct Row
    {
        bool Children, Finance, DomesticAbuse;
        QString Expected;
    };
    // A differing region gives "may", a differing court alone "will", and both together "may".
    // Finance by itself has nothing to differ from, so its text is empty.
    const Row Rows[] = {
        {true, false, true, Start + "the Region differs for each." + Middle + "may " + End},
        {true, true, false, Start + "the Court in which the matter finished differs for each." + Middle + "will " + End},
        {true, true, true, Start + "both the Region and Court in which the matter finished differ for each." + Middle
                               + "may " + End},
        {false, true, false, {}},
    };
    for (const Row& R : Rows)
        EXPECT_EQ(kr::PrivateLawFixedFeesQuestion(Claim, R.Children, R.Finance, R.DomesticAbuse), R.Expected)
            << R.Children << R.Finance << R.DomesticAbuse;
    Claim.DomesticAbuse2010Settings()->SetRegion(cprrLondon);
    EXPECT_TRUE(kr::PrivateLawFixedFeesQuestion(Claim, true, false, true).isEmpty()) << "same region and court";
    // The single No goes to the first call, where the courts differ. The second compares London
    // and county court on both sides and returns true unasked, so the count stays at 1.
    Prompts.Script({TPromptAnswer::No});
    EXPECT_FALSE(kr::ConfirmPrivateLawFixedFees(Claim, true, true, false));
    EXPECT_TRUE(kr::ConfirmPrivateLawFixedFees(Claim, true, false, true)) << "nothing asked";
    EXPECT_EQ(Prompts.Questions.size(), 1);
}

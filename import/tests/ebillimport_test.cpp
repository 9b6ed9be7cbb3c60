// The import of an electronic bill: the electronic bill writer's worked case
// read into an empty bill and read again, the order of the elements, parts,
// success fees, courts, team members with their work, hearings, work lines
// by communication method, time and type, the question about other details,
// and a run that does not complete giving back the bill's identifiers.

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/kroptions.h"
#include "core/framework/krxml.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/category.h"
#include "core/model/court.h"
#include "core/model/matter.h"
#include "core/model/workhub.h"
#include "core/model/solicitor.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/jbill.h"
#include "export/options/exportoptionsclasses.h"
#include "import/cmsio.h"
#include "import/tests/quietimportui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testpaths.h"
#include "tests/support/testvalues.h"
#include "windows/editors/editorsdataclasses.h"
#include "windows/editors/pendingwork.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The electronic bill writer's output for its worked case.
QByteArray WorkedCase()
{
    // The input is the file the writer's own tests expect, so a change to that file also changes
    // what the tests here read. If it can't be opened, the check fails and the result is empty.
    QFile F(kr::test::SourceDir() + QStringLiteral("/export/ebills/tests/expected/workedcase.xml"));
    EXPECT_TRUE(F.open(QIODevice::ReadOnly));
    return F.readAll();
}

// Wraps Body in a bill element with a front sheet ahead of it. The VAT number is left empty so
// that the front sheet brings no value of its own to compare with the bill's.
QByteArray NBBill(const QByteArray& Body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<x:Bill xmlns:x=\"http://www.karvell.co.uk/BillSchema\" "
           "Type=\"complete\"><FrontSheet><VatNumber/></FrontSheet>"
           + Body + "</x:Bill>";
}

// Holds a new case file and runs importers against its bill. Import goes the whole way from a file
// on disk through validation to the pending lists; Run puts the bytes straight into the importer's
// tree. Both work on the same Bill, so a second call in one test meets whatever the first one
// left. A test that needs its own clock, progress handler or hook passes in an importer it has set
// up.
class EBillImport : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterUserEditClasses();
        RegisterEditorsDataClasses();
        RegisterExportOptionsClasses();
        RegisterBillModelClasses();
        // Cur is made the current file before NewFile runs, and Bill is fetched after it because
        // the pointer has to name the new file's bill.
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        // The list of user edits is reached through a global function and may hold entries from an
        // earlier test; one test below expects it to be empty after a refused file.
        kr::UserEdits().Clear();
        Bill = Cur.Bill();
        ASSERT_TRUE(Dir.isValid());
        // Both options change what an import does, so each test starts with them off and turns on
        // what it needs before its run.
        App.Options().SetImportBudgetPhases(false);
        App.Options().SetRoutinesAsStandard(false);
    }
    // Cur is a member and goes with the fixture, so the earlier current file must be back in place
    // before that.
    void TearDown() override { InstallCurrent(Previous); }

    // Names count up from bill1.xml within a test. The worked case relies on this when it looks
    // for the path in the closing report.
    QString Write(const QByteArray& Bytes)
    {
        const QString Name = Dir.filePath(QStringLiteral("bill%1.xml").arg(++Files));
        QFile F(Name);
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Bytes);
        return Name;
    }
    // Through the whole pipeline: the schema check, then the run.
    bool Import(const QByteArray& Bytes, TCMSIO* With = nullptr)
    {
        TCMSIO Own;
        TCMSIO& Importer = With ? *With : Own;
        const QString File = Write(Bytes);
        EXPECT_TRUE(Importer.SetInputFileName(File));
        // A refused file and a run that does not complete both come back as false. Prompt.Messages
        // tells a caller which message was shown.
        if (!Importer.ValidateFile())
            return false;
        EXPECT_EQ(Importer.FileType(), ftNBXML);
        // Returning true lets the run go on; false would cancel it. This replaces a handler
        // already set on a passed importer, so a test of cancelling has to use Run.
        Importer.SetOnProgress([this](const QString& Text) {
            Reports << Text;
            return true;
        });
        return Importer.ImportToPending();
    }
    // The tree alone, its schema check skipped: for what the schema would
    // refuse but the reader must still take.
    bool Run(const QByteArray& Bytes, TCMSIO* With = nullptr)
    {
        TCMSIO Own;
        TCMSIO& Importer = With ? *With : Own;
        EXPECT_TRUE(Importer.XMLTree().TryLoadFromBytes(Bytes));
        // ValidateFile is not called on this path, so the type it would have found is set by hand.
        Importer.SetFileType(ftNBXML);
        return Importer.ImportWork(Bill->PendingAtts(), Bill->PendingDisbs());
    }
    // This and the accessors below cast without a check and count from 0, so a test should check
    // the list's count before it uses an index.
    TPart* PartAt(int i) const { return static_cast<TPart*>(Bill->Parts()->GetItem(i)); }
    TFeeEarner* FEAt(int i) const { return static_cast<TFeeEarner*>(Bill->FeeEarners()->GetItem(i)); }
    TCounsel* CounselAt(int i) const { return static_cast<TCounsel*>(Bill->Counsel()->GetItem(i)); }
    TPendingAttendance* Att(int i) const { return static_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(i)); }
    TPendingDisbursement* Disb(int i) const
    {
        return static_cast<TPendingDisbursement*>(Bill->PendingDisbs()->GetItem(i));
    }
    TProceduralStep* StepAt(TPart* Part, int i) const
    {
        return static_cast<TProceduralStep*>(Part->ProceduralSteps()->GetItem(i));
    }
    // Gives null if the case details hold something other than a TJBill, where the casts above
    // would go unnoticed.
    TJBill* EBill() const { return dynamic_cast<TJBill*>(Bill->CaseDetails()->JBill()); }

    // Members are built in this order and destroyed in reverse, so the application, prompt and
    // import windows exist before Cur and outlast it.
    TTestKarvell App;
    TScriptedPrompt Prompt;
    TQuietImportUI Windows;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    // Not owned: it points into the file held by Cur.
    TBill* Bill = nullptr;
    QTemporaryDir Dir;
    int Files = 0;
    QStringList Reports;
};

} // namespace

// Follows one complete bill through the whole pipeline and checks each area it fills. The other
// tests take up single rules with small bills, so a failure here alone points to how the parts of
// the import work together.
TEST_F(EBillImport, TheWritersWorkedCaseComesBackIntoAnEmptyBill)
{
    App.Options().SetImportBudgetPhases(true);
    // With no parts left over, indexes 0 and 1 below are the file's own two parts in their order.
    Bill->Parts()->Clear();
    ASSERT_TRUE(Import(WorkedCase())) << Prompt.Messages.join(u'|').toStdString();

    ASSERT_EQ(Bill->Parts()->Count(), 2);
    TPart* Pre = PartAt(0);
    TPart* Post = PartAt(1);
    EXPECT_EQ(Pre->Description(), QStringLiteral("Pre-issue"));
    EXPECT_EQ(Pre->PartID(), QStringLiteral("Part 1"));
    EXPECT_EQ(Pre->VAT()->Amount(), Money("20"));
    EXPECT_EQ(Pre->SuccessFeeAssignment(), -1);
    EXPECT_EQ(Pre->IPLimitation()->LimitType(), ltMaximum);
    EXPECT_EQ(Pre->IPLimitation()->Amount(), Money("1234.50"));
    EXPECT_EQ(Post->VAT()->Amount(), Money("17.5"));
    // The assignment is an index into the bill's success fees, and -1 means none, as in the first
    // part. No fee of 15 per cent existed, so the run made one and named it after its percentage.
    ASSERT_GE(Post->SuccessFeeAssignment(), 0);
    auto* Fee = static_cast<TSuccessFee*>(Bill->SuccessFees()->GetItem(Post->SuccessFeeAssignment()));
    EXPECT_EQ(Fee->Description(), QStringLiteral("Imported 15%"));
    EXPECT_EQ(Fee->Percentage(), Money("15"));

    // The chronology: the dated event of Part 1; the undated one has no part.
    ASSERT_EQ(Pre->ProceduralSteps()->Count(), 1);
    EXPECT_EQ(StepAt(Pre, 0)->Description(), QStringLiteral("Claim issued"));
    EXPECT_EQ(StepAt(Pre, 0)->Date(), QStringLiteral("01/02/2024"));
    // The hearing: no step fits, so one is made in its part.
    ASSERT_EQ(Post->ProceduralSteps()->Count(), 1);
    TProceduralStep* Hearing = StepAt(Post, 0);
    EXPECT_EQ(Hearing->Description(), QStringLiteral("S A Hearing"));
    EXPECT_EQ(Hearing->Date(), QStringLiteral("03/04/2024"));
    EXPECT_TRUE(Hearing->SummaryAssessmentDetails()->Enabled());
    EXPECT_EQ(Hearing->SummaryAssessmentDetails()->Profit(), Money("1500"));
    EXPECT_EQ(Hearing->SummaryAssessmentDetails()->Counsel(), Money("750.25"));

    // The team.
    ASSERT_EQ(Bill->FeeEarners()->Count(), 1);
    EXPECT_EQ(FEAt(0)->Description(), QStringLiteral("Anne Solicitor"));
    EXPECT_EQ(FEAt(0)->LTM(), QStringLiteral("AS"));
    // The category takes its name from the member's status and its second description from the
    // grade.
    EXPECT_EQ(FEAt(0)->CategoryName(), QStringLiteral("Partner"));
    ASSERT_NE(FEAt(0)->Category(), nullptr);
    EXPECT_EQ(FEAt(0)->Category()->Description2(), QStringLiteral("A"));
    EXPECT_EQ(FEAt(0)->ImportedRate(), Money("250.50"));
    ASSERT_EQ(Bill->Counsel()->Count(), 1);
    EXPECT_EQ(CounselAt(0)->Description(), QStringLiteral("J Barrister"));
    EXPECT_TRUE(CounselAt(0)->Leader()) << "grade \"lc\"";
    EXPECT_EQ(CounselAt(0)->SuccessFeePercentage(), Money("12.5"));

    // Front sheet, certificates, synopsis, budget phase.
    TMatter* Matter = Bill->CaseDetails()->Matter();
    EXPECT_EQ(Matter->Parties()->Count(), 3);
    EXPECT_EQ(static_cast<TCaseParty*>(Matter->Parties()->GetItem(0))->PartyName(), QStringLiteral("Alice Smith"));
    EXPECT_EQ(Matter->Court()->CaseNo(), QStringLiteral("HQ24X01234"));
    // The field holds the plain characters: the ampersand and angle brackets have to be escaped in
    // XML and are decoded on the way in.
    EXPECT_EQ(Matter->Court()->MatterOf(), QStringLiteral("the estate of A & B <deceased>"));
    EXPECT_EQ(Bill->CaseDetails()->AssessmentBasis(), abIndemnity);
    ASSERT_NE(EBill(), nullptr);
    // The bill must have left its preset certificates, or the custom ones read from the file would
    // not be those in use.
    EXPECT_FALSE(EBill()->UsePresetCertificates());
    TJBillCertificates* Certs = EBill()->CustomCertificates();
    ASSERT_EQ(Certs->Count(), 4);
    EXPECT_EQ(Certs->Certify(), QStringLiteral("I certify that:"));
    EXPECT_EQ(Certs->GetDescription(2), QStringLiteral("The client is funded privately."));
    EXPECT_EQ(Certs->GetConjunction(2), QStringLiteral("or"));
    // Every paragraph of the synopsis ends in CR LF, the last one included.
    EXPECT_EQ(Bill->Narrative(), QStringLiteral("The claim arose in 2023.\r\nIt settled at trial.\r\nCosts follow.\r\n"));
    // The phase is looked up by name, ignoring case, as its place in the list is not fixed here.
    // Found makes the test fail if no phase matches, since the budget check inside the loop would
    // then not run at all.
    bool Found = false;
    for (int i = 0; i < Bill->CostsBudgetPhases()->Count(); ++i)
        if (auto* P = static_cast<TCostsBudgetPhase*>(Bill->CostsBudgetPhases()->GetItem(i));
            P->PhaseName().compare(u"Pre-Action", Qt::CaseInsensitive) == 0) {
            EXPECT_EQ(P->Budget(), Money("5000"));
            Found = true;
        }
    EXPECT_TRUE(Found);

    // The work: two profit lines, four disbursement lines.
    EXPECT_EQ(Reports.last(), QStringLiteral("2 Attendances and 4 Disbursements input from file ")
                                  + Dir.filePath(QStringLiteral("bill1.xml")));
    ASSERT_EQ(Bill->PendingAtts()->Count(), 2);
    ASSERT_EQ(Bill->PendingDisbs()->Count(), 4);
    // The file gives time in hours and the bill keeps minutes, so an hour and a half is 90.
    EXPECT_EQ(Att(0)->Time(), 90);
    EXPECT_EQ(Att(0)->Date(), QStringLiteral("05/01/2024"));
    EXPECT_EQ(Att(0)->FeeEarnerName(), QStringLiteral("Anne Solicitor"));
    EXPECT_TRUE(Att(0)->Estimated());
    // Pending work names its part by the part's krID, not by its place in the list or the
    // identifier in the file. The value 0, as for the third disbursement below, means that no part
    // was found.
    EXPECT_EQ(Att(0)->ProposedPartID(), int32_t(Pre->krID()));
    EXPECT_EQ(Att(1)->LumpSum(), Money("400"));
    EXPECT_EQ(Att(1)->WorkAssignmentIndex(), -1) << "no LTM: no fee earner, not the bill's default";
    EXPECT_EQ(Disb(0)->Amount(), Money("1000"));
    EXPECT_EQ(Disb(0)->CounselName(), QStringLiteral("J Barrister"));
    EXPECT_EQ(Disb(1)->Amount(), Money("800"));
    EXPECT_EQ(Disb(1)->VAT(), Money("160"));
    EXPECT_EQ(Disb(2)->Amount(), Money("308"));
    EXPECT_EQ(Disb(2)->ProposedPartID(), 0) << "no part named, none by date";
    EXPECT_EQ(Disb(3)->Amount(), Money("2500.1"));
    // The flag is up only for the length of a run and must be down again once it is over.
    EXPECT_FALSE(WorkUI->CMSImportInProgress());
}

// Shows what a repeated import matches and what it adds. Parts, members and success fees are found
// again, while work and case parties are appended: 2 and 2 attendances make 4, 4 and 4
// disbursements make 8, and 3 and 3 parties make 6.
TEST_F(EBillImport, TheSameFileTwiceMatchesItsPartsAndMembersAgain)
{
    Bill->Parts()->Clear();
    ASSERT_TRUE(Import(WorkedCase()));
    ASSERT_TRUE(Import(WorkedCase()));
    EXPECT_EQ(Bill->Parts()->Count(), 2) << "parts matched by description";
    EXPECT_EQ(Bill->FeeEarners()->Count(), 1);
    EXPECT_EQ(Bill->Counsel()->Count(), 1);
    EXPECT_EQ(Bill->SuccessFees()->Count(), 1) << "the created success fee is matched";
    EXPECT_EQ(Bill->CaseDetails()->Matter()->Parties()->Count(), 6) << "case parties are added again";
    EXPECT_EQ(EBill()->CustomCertificates()->Count(), 4) << "certificates replaced";
    EXPECT_EQ(Bill->PendingAtts()->Count(), 4);
    EXPECT_EQ(Bill->PendingDisbs()->Count(), 8);
    // Index 2 is the first attendance of the second run. Its fee earner must still be found
    // although that run created none.
    EXPECT_EQ(Att(2)->FeeEarnerName(), QStringLiteral("Anne Solicitor"));
}

TEST_F(EBillImport, ElementsAreReadInIDOrderAndEqualOnesInDocumentOrder)
{
    // A missing Id and one that is no number rank equally, ahead of 1, so "none A" and "none B"
    // come first and keep their order in the file. A sort that did not keep equal elements in
    // place would break this. The last element also shows that the case of "work" and "ID" does
    // not matter.
    ASSERT_TRUE(Run(NBBill("<Work Id=\"2\"><Description>second</Description></Work>"
                           "<Work Id=\"1\"><Description>first</Description></Work>"
                           "<Work><Description>none A</Description></Work>"
                           "<Work Id=\"x\"><Description>none B</Description></Work>"
                           "<work ID=\"3\"><Description>third</Description></work>")));
    ASSERT_EQ(Bill->PendingAtts()->Count(), 5);
    const QStringList Order = {QStringLiteral("none A"), QStringLiteral("none B"), QStringLiteral("first"),
                               QStringLiteral("second"), QStringLiteral("third")};
    for (int i = 0; i < Order.size(); ++i)
        EXPECT_EQ(Att(i)->Description(), Order[i]) << i;
}

TEST_F(EBillImport, PartsAndSuccessFees)
{
    // Called twice below, which puts 50 per cent at index 0 and 25 per cent at index 1. The order
    // matters because parts refer to fees by index.
    auto AddFee = [&](const char* Pct) {
        auto* Fee = static_cast<TSuccessFee*>(Bill->SuccessFees()->Add(nullptr, -1));
        Fee->SetPercentage(Money(Pct));
    };
    Bill->Parts()->Clear();
    AddFee("50");
    AddFee("25");
    // The descriptions differ only in case, which would count as a match with a part already in
    // the bill. Within one file each element still gets its own part. The first finds the fee of
    // 25 at index 1; nothing has 12.5, so a third fee is added at index 2.
    ASSERT_TRUE(Run(NBBill("<Part Id=\"0\"><PartID>Part 1</PartID><Description>Same</Description>"
                           "<SuccessFee>25</SuccessFee></Part>"
                           "<Part Id=\"1\"><PartID>Part 2</PartID><Description>same</Description>"
                           "<SuccessFee>12.5</SuccessFee></Part>")));
    ASSERT_EQ(Bill->Parts()->Count(), 2) << "two elements of one description: two parts";
    EXPECT_EQ(PartAt(0)->SuccessFeeAssignment(), 1) << "the fee of that percentage";
    ASSERT_EQ(Bill->SuccessFees()->Count(), 3);
    EXPECT_EQ(PartAt(1)->SuccessFeeAssignment(), 2);
    EXPECT_EQ(static_cast<TSuccessFee*>(Bill->SuccessFees()->GetItem(2))->Description(),
              QStringLiteral("Imported 12.5%"));
}

TEST_F(EBillImport, FrontSheetCourtsBasisAndParties)
{
    struct Case
    {
        const char* Court;
        const char* Basis;
        TAssessmentBasis Expected;
    };
    // The court is matched without regard to case, extra blanks or a leading "in the", and an
    // unknown name leaves the court type empty. An empty basis gives the standard one.
    const Case Cases[] = {
        {"IN THE County Court", "Solicitor Client Basis", abSolicitorClient},
        {"in the  County Court ", "Indemnity Basis", abIndemnity},
        {"County Court", "", abStandard},
        {"No Such Court", "Standard Basis", abStandard},
    };
    TCourt* Court = Bill->CaseDetails()->Matter()->Court();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Court);
        // Without this the County Court of the pass before would still be there when the unknown
        // court is tried.
        Court->SetCourtTypeStr(QString());
        // Starting from indemnity shows that the run itself wrote the standard basis in the last
        // two cases.
        Bill->CaseDetails()->SetAssessmentBasis(abIndemnity);
        // The lower-case "frontsheet" is read, but the lower-case "party" beside it is not. Four
        // runs with one accepted party each give the four parties counted at the end.
        ASSERT_TRUE(Run("<x:Bill xmlns:x=\"http://www.karvell.co.uk/BillSchema\"><frontsheet><Court>"
                        + QByteArray(C.Court) + "</Court><AssessmentBasis>" + C.Basis
                        + "</AssessmentBasis><party><PartyName>lower</PartyName></party>"
                          "<Party><PartyName>Upper</PartyName></Party></frontsheet></x:Bill>"));
        EXPECT_EQ(Bill->CaseDetails()->AssessmentBasis(), C.Expected);
        if (QByteArray(C.Court).contains("County"))
            EXPECT_EQ(Court->CourtTypeStr().compare(u"County Court", Qt::CaseInsensitive), 0) << Court->CourtTypeStr().toStdString();
        else
            EXPECT_TRUE(Court->CourtTypeStr().isEmpty());
    }
    TkrDataList* Parties = Bill->CaseDetails()->Matter()->Parties();
    ASSERT_EQ(Parties->Count(), 4) << "only \"Party\" exactly, once a run";
    EXPECT_EQ(static_cast<TCaseParty*>(Parties->GetItem(0))->PartyName(), QStringLiteral("Upper"));
}

TEST_F(EBillImport, AnotherVATNumberOrCourtIsAskedAboutOnce)
{
    TSolicitorFirm* Firm = Cur.MyFile()->Solicitor();
    ASSERT_NE(Firm, nullptr);
    // Two front sheets with the same number, so that a question asked per front sheet would show
    // up as two.
    const QByteArray Two = "<x:Bill xmlns:x=\"http://www.karvell.co.uk/BillSchema\">"
                           "<FrontSheet Id=\"0\"><VatNumber>GB 999</VatNumber></FrontSheet>"
                           "<FrontSheet Id=\"1\"><VatNumber>GB 999</VatNumber></FrontSheet></x:Bill>";
    // Empty details are filled without a question.
    ASSERT_TRUE(Run(Two));
    EXPECT_EQ(Firm->VATNo(), QStringLiteral("GB 999"));
    EXPECT_TRUE(Prompt.Questions.isEmpty());
    // A different one: asked once; No keeps it.
    Firm->SetVATNo(QStringLiteral("GB 123"));
    // One answer is scripted, and it has to serve both front sheets of the run.
    Prompt.Script({TPromptAnswer::No});
    ASSERT_TRUE(Run(Two));
    EXPECT_EQ(Prompt.Questions, QStringList{QStringLiteral(
                                    "The electronic bill names another VAT number or court. Replace this bill's "
                                    "details with the file's?")});
    EXPECT_EQ(Firm->VATNo(), QStringLiteral("GB 123"));
    // Yes (the default) takes the file's.
    ASSERT_TRUE(Run(Two));
    // Questions are collected over the whole test: one from the run answered No and one from this
    // run.
    EXPECT_EQ(Prompt.Questions.size(), 2);
    EXPECT_EQ(Firm->VATNo(), QStringLiteral("GB 999"));
}

TEST_F(EBillImport, WorkLinesByMethodTimeAndType)
{
    // Location is the list the attendance is proposed for, and Minutes is its time without the
    // sign, which Negative holds: -0.50 hours becomes 30 minutes with the flag set.
    struct Case
    {
        const char* Fields;
        bool RoutinesAsStandard;
        TkrDataType Location;
        int Minutes;
        bool Negative;
    };
    // Hours are multiplied by 60 and rounded: 0.08 gives 4.8 and so 5 minutes. Letters of 3 and 6
    // minutes are standard and one of 12 is long, unless routine items are taken as standard. A
    // description starting "Standard" makes an email standard even at 60 minutes. Without a method
    // the line goes to dtFiles; a comma is also read as the decimal point, and text that is no
    // number gives 0.
    const Case Cases[] = {
        {"<Time>0.05</Time><CommunicationMethod>Letter In</CommunicationMethod>", false, dtPartyWorkStandardLIs, 3, false},
        {"<Time>0.10</Time><CommunicationMethod>letter in</CommunicationMethod>", false, dtPartyWorkStandardLIs, 6, false},
        {"<Time>0.20</Time><CommunicationMethod>Letter In</CommunicationMethod>", false, dtPartyWorkLongLIs, 12, false},
        {"<Time>0.20</Time><CommunicationMethod>Letter In</CommunicationMethod>", true, dtPartyWorkStandardLIs, 12, false},
        {"<Description>Standard Email</Description><Time>1.00</Time><CommunicationMethod>Email</CommunicationMethod>",
         false, dtPartyWorkStandardEOs, 60, false},
        {"<Time>1.00</Time><CommunicationMethod>Telephone Call</CommunicationMethod>", false, dtPartyWorkLongTCs, 60, false},
        {"<Time>1.00</Time><CommunicationMethod>Enclosure Letter (COP)</CommunicationMethod>", false,
         dtPartyWorkLongRLOs, 60, false},
        {"<Time>1.00</Time><CommunicationMethod>Hearing</CommunicationMethod>", false, dtProcStepAtts, 60, false},
        {"<Time>1.00</Time><CommunicationMethod>Travel</CommunicationMethod>", false, dtTWAtts, 60, false},
        {"<Time>1.00</Time><CommunicationMethod>Meeting</CommunicationMethod>", false, dtPartyWorkAtts, 60, false},
        {"<Time>1.00</Time>", false, dtFiles, 60, false},
        {"<Time>-0.50</Time>", false, dtFiles, 30, true},
        // Five minutes written in hours come back as five, "." the point.
        {"<Time>0.08</Time>", false, dtFiles, 5, false},
        {"<Time>0,25</Time>", false, dtFiles, 15, false},
        {"<Time>many</Time>", false, dtFiles, 0, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Fields);
        // Set in every pass, so that the one case with the option on does not affect those after
        // it.
        App.Options().SetRoutinesAsStandard(C.RoutinesAsStandard);
        // Index 0 has to be the line of this case, not one left from the pass before.
        Bill->PendingAtts()->Clear();
        ASSERT_TRUE(Run(NBBill("<Work Id=\"0\" Type=\"profit\">" + QByteArray(C.Fields) + "</Work>")));
        ASSERT_EQ(Bill->PendingAtts()->Count(), 1);
        EXPECT_EQ(Att(0)->ProposedLocation(), C.Location);
        EXPECT_EQ(Att(0)->Time(), C.Minutes);
        EXPECT_EQ(Att(0)->NegativeTime(), C.Negative);
    }
}

TEST_F(EBillImport, TypesAmountsAndCodes)
{
    // Six lines that differ in type and codes. The same two codes, X146 and A101, are tried both
    // as activity and as expense, because each is accepted in one place and refused in the other.
    ASSERT_TRUE(Run(NBBill("<Work Id=\"0\"><Description>no type</Description><TaskCode>L110</TaskCode>"
                           "<ActivityCode>A101</ActivityCode></Work>"
                           "<Work Id=\"1\" Type=\"\"><Description>empty type</Description><TaskCode>T33</TaskCode>"
                           "</Work>"
                           "<Work Id=\"2\" Type=\"PROFIT\"><TaskCode>ZZZZ</TaskCode><ActivityCode>X146</ActivityCode></Work>"
                           "<Work Id=\"3\" Type=\"counsel\"><Counsel>100.005</Counsel><OtherDisbs>0.005</OtherDisbs>"
                           "<ATEIPremium>1</ATEIPremium><ExpenseCode>X146</ExpenseCode></Work>"
                           "<Work Id=\"4\" Type=\"expert\"><OtherDisbs>50.00</OtherDisbs>"
                           "<VatOnOtherDisbs>10</VatOnOtherDisbs><ExpenseCode>A101</ExpenseCode></Work>"
                           "<Work Id=\"5\" Type=\"disbursement\"><Estimated>Y</Estimated></Work>")));
    ASSERT_EQ(Bill->PendingAtts()->Count(), 3) << "no type, an empty type and any case of profit";
    ASSERT_EQ(Bill->PendingDisbs()->Count(), 3);
    EXPECT_FALSE(Att(0)->TaskCode().isEmpty()) << "a US task becomes its J-code";
    EXPECT_NE(Att(0)->TaskCode(), QStringLiteral("L110"));
    EXPECT_EQ(Att(0)->ActivityCode(), QStringLiteral("A101"));
    EXPECT_EQ(Att(1)->TaskCode(), QStringLiteral("JA10")) << "the short code becomes its J-code";
    EXPECT_TRUE(Att(2)->TaskCode().isEmpty()) << "no task code: dropped";
    EXPECT_TRUE(Att(2)->ActivityCode().isEmpty()) << "an expense code is no activity";
    // The three amounts are added before rounding: 100.005 and 0.005 and 1 make exactly 101.01.
    // Rounding each amount up first would give 101.02.
    EXPECT_EQ(Disb(0)->Amount(), Money("101.01"));
    // A disbursement keeps its expense code in the field that holds the activity code of an
    // attendance.
    EXPECT_EQ(Disb(0)->ActivityCode().toUpper(), QStringLiteral("X146"));
    EXPECT_EQ(Disb(1)->Amount(), Money("50"));
    EXPECT_EQ(Disb(1)->VAT(), Money("10"));
    EXPECT_TRUE(Disb(1)->ActivityCode().isEmpty()) << "an activity is no expense";
    // A disbursement without any amount is still taken.
    EXPECT_TRUE(Disb(2)->Estimated());
}

TEST_F(EBillImport, NamesakesAtOtherRatesKeepTheirOwnWork)
{
    // This part is in the bill before the run. The file's part matches it by description, and work
    // that names "Part 1" must then reach this existing part.
    auto* Part = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
    Part->SetDescription(QStringLiteral("Main"));
    ASSERT_TRUE(Run(NBBill("<TeamMember Id=\"0\"><LTM>S1</LTM><Name>Smith</Name><Status>Partner</Status>"
                           "<Grade>A</Grade><Rate>300.00</Rate></TeamMember>"
                           "<TeamMember Id=\"1\"><LTM>S2</LTM><Name>Smith</Name><Status>Trainee</Status>"
                           "<Grade>D</Grade><Rate>100.00</Rate></TeamMember>"
                           "<Part Id=\"0\"><PartID>Part 1</PartID><Description>Main</Description></Part>"
                           "<Work Id=\"0\"><PartID>Part 1</PartID><Description>by the partner</Description>"
                           "<LTM>S1</LTM><Time>1.00</Time></Work>"
                           "<Work Id=\"1\"><PartID>Part 1</PartID><Description>by the trainee</Description>"
                           "<LTM>S2</LTM><Time>2.00</Time></Work>")));
    ASSERT_EQ(Bill->FeeEarners()->Count(), 2) << "a namesake of another grade is its own fee earner";
    ASSERT_EQ(Bill->PendingAtts()->Count(), 2);
    // The index on the work is a work assignment, not a place in the list of fee earners, so the
    // bill has to resolve it. The name would not tell the two Smiths apart, hence the checks on
    // LTM and category.
    TFeeEarner* Partner = Bill->FeeEarnerFromWA(Att(0)->WorkAssignmentIndex());
    TFeeEarner* Trainee = Bill->FeeEarnerFromWA(Att(1)->WorkAssignmentIndex());
    ASSERT_NE(Partner, nullptr);
    ASSERT_NE(Trainee, nullptr);
    EXPECT_EQ(Partner->LTM(), QStringLiteral("S1"));
    EXPECT_EQ(Trainee->LTM(), QStringLiteral("S2")) << "not the first Smith";
    EXPECT_EQ(Partner->CategoryName(), QStringLiteral("Partner"));
    EXPECT_EQ(Trainee->CategoryName(), QStringLiteral("Trainee"));
    EXPECT_EQ(Att(0)->ProposedPartID(), int32_t(Part->krID()));
}

// Two elements end as one fee earner. The second Jones is matched to the first, who has no
// category yet, and hands over the rate. The fee earner keeps the LTM "A", so work that names "C"
// would find nobody if it were not changed along with the match.
TEST_F(EBillImport, AMemberMatchingAnEarlierFeeEarnerTakesItsWorkAlong)
{
    // A member with neither grade nor rate gets no category, so the next of
    // its name matches it.
    ASSERT_TRUE(Run(NBBill("<TeamMember Id=\"0\"><LTM>A</LTM><Name>Jones</Name></TeamMember>"
                           "<TeamMember Id=\"1\"><LTM>C</LTM><Name>Jones</Name><Rate>150.00</Rate></TeamMember>"
                           "<Work Id=\"0\"><LTM>C</LTM><Time>1.00</Time></Work>")));
    ASSERT_EQ(Bill->FeeEarners()->Count(), 1);
    EXPECT_EQ(FEAt(0)->CategoryName(), QStringLiteral("Cat")) << "a rate without a grade";
    EXPECT_EQ(FEAt(0)->LTM(), QStringLiteral("A"));
    ASSERT_EQ(Bill->PendingAtts()->Count(), 1);
    EXPECT_EQ(Att(0)->FeeEarnerName(), QStringLiteral("Jones")) << "the work's LTM was rewritten to the fee earner's";
}

// Runs three imports against the same bill, so the steps add up: one made for the first hearing,
// one added by hand and filled by the second run, and one more made by the third.
TEST_F(EBillImport, HearingsFindTheirStepOrMakeOne)
{
    Bill->Parts()->Clear();
    // No part at all: one is made for the hearing.
    ASSERT_TRUE(Run(NBBill("<TeamMember Id=\"0\" IsCounsel=\"1\"><LTM>JC1</LTM><Name>Junior</Name><Grade>JC</Grade>"
                           "</TeamMember>"
                           "<SAHearing Id=\"0\"><Date>2024-03-01</Date><HearingDescription>CMC</HearingDescription>"
                           "<Counsel>jc1</Counsel><ProfitCostsAllowed>10.00</ProfitCostsAllowed></SAHearing>")));
    ASSERT_EQ(Bill->Parts()->Count(), 1);
    EXPECT_EQ(PartAt(0)->Description(), QStringLiteral("Created for Hearing"));
    ASSERT_EQ(PartAt(0)->ProceduralSteps()->Count(), 1);
    TProceduralStep* Made = StepAt(PartAt(0), 0);
    EXPECT_EQ(Made->Description(), QStringLiteral("S A Hearing"));
    // Grade "JC" makes no leader, unlike the "lc" of the worked case.
    EXPECT_FALSE(CounselAt(0)->Leader());
    // The hearing names its counsel as "jc1", so the match ignores case. What is stored is the
    // counsel assignment index, not the place in the counsel list. The next check rules out that
    // both sides are equal merely because nothing was found.
    EXPECT_EQ(Made->SummaryAssessmentDetails()->CounselAssignmentIndex(), Bill->FindCAIndex(0));
    EXPECT_GE(Made->SummaryAssessmentDetails()->CounselAssignmentIndex(), 0);

    // A fitting step takes the amounts; one that has amounts already is left.
    auto* Step = static_cast<TProceduralStep*>(PartAt(0)->ProceduralSteps()->Add(nullptr, -1));
    Step->SetDescription(QStringLiteral("cmc"));
    Step->SetDate(QStringLiteral("01/03/2024"));
    const QByteArray Hearing = NBBill("<SAHearing Id=\"0\"><Date>2024-03-01</Date><HearingDescription>CMC"
                                      "</HearingDescription><ProfitCostsAllowed>20.00</ProfitCostsAllowed></SAHearing>");
    ASSERT_TRUE(Run(Hearing));
    EXPECT_EQ(Step->SummaryAssessmentDetails()->Profit(), Money("20"));
    // Still the step made earlier and the one added by hand: the hearing was put into the latter.
    EXPECT_EQ(PartAt(0)->ProceduralSteps()->Count(), 2);
    ASSERT_TRUE(Run(Hearing));
    EXPECT_EQ(PartAt(0)->ProceduralSteps()->Count(), 3) << "no step fits any more: a new one";
}

TEST_F(EBillImport, CertificateTextsArePlainText)
{
    // Inner elements lose their tags but keep their text, and CDATA is joined to what follows it.
    // Words with a backslash, such as \par, stay as they are and are not acted on as formatting.
    ASSERT_TRUE(Run(NBBill("<Certificates><Certify>I <b>certify</b> {\\field x}</Certify>"
                           "<Certificate Id=\"0\"><Description>One</Description>"
                           "<Conjunction><![CDATA[a\\par ]]><i>or</i></Conjunction></Certificate>"
                           "<Certificate Id=\"1\"><Description></Description><Conjunction/></Certificate>"
                           "</Certificates>")));
    TJBillCertificates* Certs = EBill()->CustomCertificates();
    EXPECT_EQ(Certs->Certify(), QStringLiteral("I certify {\\field x}"));
    ASSERT_EQ(Certs->Count(), 1) << "a certificate with neither text is skipped";
    EXPECT_EQ(Certs->GetConjunction(0), QStringLiteral("a\\par or"));
}

TEST_F(EBillImport, ARunThatDoesNotCompleteGivesBackTheIdentifiers)
{
    // The fee earner and the part below have the name and description used in the file, so the run
    // matches them and would give them the file's identifiers. The counsel is not in the file at
    // all.
    auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
    FE->SetDescription(QStringLiteral("Own"));
    FE->SetLTM(QStringLiteral("OWN-LTM"));
    auto* C = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
    C->SetDescription(QStringLiteral("Counsel"));
    C->SetLTM(QStringLiteral("OWN-C"));
    auto* Part = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
    Part->SetDescription(QStringLiteral("Main"));
    Part->SetPartID(QStringLiteral("OWN-P"));
    const QByteArray File = NBBill("<TeamMember Id=\"0\"><LTM>X</LTM><Name>Own</Name></TeamMember>"
                                   "<Part Id=\"0\"><PartID>Part 1</PartID><Description>Main</Description></Part>"
                                   "<Work Id=\"0\"><Time>1.00</Time></Work><Work Id=\"1\"><Time>1.00</Time></Work>");
    // Used after each run that stops early. The pending list must be empty as well, including work
    // taken in before the run stopped.
    const auto Unchanged = [&] {
        EXPECT_EQ(FE->LTM(), QStringLiteral("OWN-LTM"));
        EXPECT_EQ(C->LTM(), QStringLiteral("OWN-C"));
        EXPECT_EQ(Part->PartID(), QStringLiteral("OWN-P"));
        EXPECT_EQ(Bill->PendingAtts()->Count(), 0);
    };
    {
        // Cancelled half-way through the work.
        TCMSIO Importer;
        int Calls = 0;
        double Tick = 0;
        // Time moves on by one at each reading, so the run does not depend on the speed of the
        // machine.
        Importer.SetClock([&Tick] { return Tick += 1.0; });
        // The first report lets the run go on and the second cancels it.
        Importer.SetOnProgress([&Calls](const QString&) { return ++Calls < 2; });
        EXPECT_FALSE(Run(File, &Importer));
        Unchanged();
    }
    {
        TCMSIO Importer;
        bool Loading = false;
        // The hook notes the loading state before it throws, as that state can't be seen from
        // outside once the run has been left.
        Importer.SetBuildHook([&Loading] {
            Loading = UI->LoadingFile();
            throw std::runtime_error("builder failed");
        });
        // The exception must reach the caller unchanged, and the loading and import flags must
        // still be down afterwards. If either stayed up, the program would go on as if the import
        // were running.
        EXPECT_THROW(Run(File, &Importer), std::runtime_error);
        EXPECT_TRUE(Loading) << "the bill is read as a file being loaded";
        EXPECT_FALSE(UI->LoadingFile());
        EXPECT_FALSE(WorkUI->CMSImportInProgress());
        Unchanged();
    }
    // A completed run keeps the file's identifiers.
    ASSERT_TRUE(Run(File));
    EXPECT_EQ(FE->LTM(), QStringLiteral("X"));
    // The file names no such counsel, so after a completed run the old LTM is gone and not kept
    // beside the file's identifiers.
    EXPECT_TRUE(C->LTM().isEmpty());
    EXPECT_EQ(Part->PartID(), QStringLiteral("Part 1"));
}

// Tries one file that is not well-formed XML and one that is but breaks the schema. Both are
// refused before the run starts, each with its own message, and leave no part, pending work or
// user edit behind.
TEST_F(EBillImport, ABadFileGivesItsMessageAndChangesNothing)
{
    Bill->Parts()->Clear();
    QByteArray Truncated = WorkedCase();
    // Half of the file has no closing root element, so the parser itself refuses it.
    Truncated.truncate(Truncated.size() / 2);
    EXPECT_FALSE(Import(Truncated));
    EXPECT_EQ(Prompt.Messages.last(), QStringLiteral("XML File format error"));
    // Well formed, but the schema wants a front sheet first.
    EXPECT_FALSE(Import("<x:Bill xmlns:x=\"http://www.karvell.co.uk/BillSchema\" Type=\"complete\">"
                        "<Part Id=\"0\"><PartID>Part 1</PartID></Part></x:Bill>"));
    // Only the opening words are compared, as the reason after them comes from the validation.
    EXPECT_TRUE(Prompt.Messages.last().startsWith(QStringLiteral("XML Validation Failed because:")))
        << Prompt.Messages.last().toStdString();
    EXPECT_EQ(Bill->Parts()->Count(), 0);
    EXPECT_EQ(Bill->PendingAtts()->Count(), 0);
    EXPECT_EQ(kr::UserEdits().Count(), 0);
}

TEST_F(EBillImport, TheBudgetingEditionReadsTheTeamPhasesAndWorkIntoTheNewPart)
{
    // The edition is set before the import, since it decides which elements are read and where the
    // work goes.
    App.SetBudgetEdition(true);
    App.Options().SetImportBudgetPhases(true);
    Bill->Parts()->Clear();
    ASSERT_TRUE(Import(WorkedCase()));
    ASSERT_EQ(Bill->Parts()->Count(), 1) << "only the run's own part: no parts, chronology or hearings";
    TPart* Imported = PartAt(0);
    // The run makes this part itself, so its name does not come from the file; the rest of the
    // description is left open here.
    EXPECT_TRUE(Imported->Description().startsWith(u"Imported "));
    EXPECT_TRUE(Bill->Narrative().isEmpty()) << "no synopsis";
    EXPECT_EQ(Bill->CaseDetails()->AssessmentBasis(), abIndemnity) << "the front sheet is read";
    EXPECT_EQ(Bill->FeeEarners()->Count(), 1);
    EXPECT_EQ(Bill->Counsel()->Count(), 1);
    // The worked case has two profit lines and four disbursement lines, and all six are in the
    // part itself, not in the bill's pending lists.
    EXPECT_EQ(Imported->Documents()->Count(), 2) << "work with no part match goes to the current part";
    EXPECT_EQ(Imported->MiscDisbs()->Count(), 4);
}

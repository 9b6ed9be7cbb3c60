// "Create Bill" with the N260 statement of costs as RTF and PDF: LibreOffice
// makes the PDF without a window, and its text shows the sub total, the VAT
// and the totals the schedules worked out, which are the totals engine's
// less the work the form could not place (named, with its amount, in the
// message before writing); the case's names read as typed.

#include "export/engine/tests/exportfilefixture.h"

#include "core/bill/part.h"
#include "core/calc/totals/calctotals.h"
#include "core/framework/formatpatterns.h"
#include "core/model/caseparty.h"
#include "core/model/category.h"
#include "core/model/court.h"
#include "core/model/matter.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "forms/formsclasses.h"

#include <QtCore/QProcess>

namespace {

using kr::test::Q;

const char* N260Name = "N260 - Statement of Costs for Summary Assessment";

class N260PDF : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        // The case's breakdown is made from its registered class when the
        // case is; the template store then starts from its own template
        // classes, so the form's are registered after it again.
        RegisterFormsClasses();
        kr::test::ExportRun::SetUp();
        RegisterFormsClasses();
        TTemplateFunding IP;
        IP.IP = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q(N260Name), Q("TN260"), Q("Breakdowns & Statements"), 0, IP,
                                               QString(), QString()),
                  nullptr);
    }
    TBill& Bill() { return *Cur.Bill(); }
    void AddGrade(const char* Category, const char* FeeEarner, int64_t Rate)
    {
        static_cast<TCategory*>(Bill().Categories()->Add(nullptr, -1))->SetDescription(Q(Category));
        auto* FE = static_cast<TFeeEarner*>(Bill().FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q(FeeEarner));
        FE->SetCategoryIndex(Bill().Categories()->Count() - 1);
        auto* Rates = static_cast<TRates*>(Part()->Rates()->ItemAt(Bill().Categories()->Count() - 1));
        Rates->Preparation()->SetAmount(Currency::FromPounds(Rate));
        Rates->Advocacy()->SetAmount(Currency::FromPounds(Rate));
    }
    TPart* Part()
    {
        if (Bill().Parts()->Count() == 0)
            Bill().Parts()->Add(nullptr, -1);
        return static_cast<TPart*>(Bill().Parts()->ItemAt(0));
    }
    TAttendance* Att(TAttendanceList* List, const char* Description, const char* FeeEarner, int Minutes)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(Q(Description));
        A->SetRateClass(rcPreparation);
        A->SetFeeEarnerName(Q(FeeEarner));
        A->SetTime(Minutes);
        return A;
    }
    TDisbursement* Disb(const char* Description, int64_t Amount, int64_t Vat)
    {
        auto* D = static_cast<TDisbursement*>(Part()->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(Q(Description));
        D->SetAmount(Currency::FromPounds(Amount));
        D->SetVAT(Currency::FromPounds(Vat));
        return D;
    }
};

TEST_F(N260PDF, ThePDFStatesTheSchedulesTotalsAndTheUnplacedWorkIsNamed)
{
    Part();
    AddGrade("Partner", "Ann Hill", 240);
    AddGrade("Trainee", "Bob Lee", 120);
    Att(Part()->Documents(), "Perusal of papers {bundle}", "Ann Hill", 90);
    Att(Part()->Documents(), "Drafting witness statement", "Bob Lee", 150);
    auto* Step = static_cast<TProceduralStep*>(Part()->ProceduralSteps()->Add(nullptr, -1));
    Step->SetProcType(stHearingWithoutCounsel);
    Att(Step->Attendances(), "Attending hearing", "Ann Hill", 60);
    // Work of a user rate class: no N260 category has its rate.
    auto* Other = static_cast<TProceduralStep*>(Part()->ProceduralSteps()->Add(nullptr, -1));
    Other->SetProcType(stOtherAttendance);
    TAttendance* Odd = Att(Other->Attendances(), "Special work", "Bob Lee", 30);
    Odd->SetRateClass(rcUSer1);
    Odd->SetLumpSum(Currency::FromPounds(80));
    static_cast<TCounsel*>(Bill().Counsel()->Add(nullptr, -1))->SetDescription(Q("Ms Brief"));
    Bill().CounselAssignments()->Add(nullptr, -1);
    Disb("Advice on quantum", 500, 100)->SetCounselAssignmentIndex(0);
    Disb("Issue fee", 313, 0)->SetCourtFees(true);
    Disb("Courier", 40, 8);
    TCaseDetails* Details = Bill().CaseDetails();
    Details->Matter()->Court()->SetCaseNo(Q("HQ{24}\\9"));
    for (const auto& [Name, Status, Type] : {std::tuple{"Quay {Marine} \\ Ltd", "Defendant", cptPaying},
                                            std::tuple{"Harbour } Co", "Claimant", cptReceiving}}) {
        auto* Party = static_cast<TCaseParty*>(Details->Matter()->Parties()->Add(nullptr, -1));
        Party->SetPartyName(Q(Name));
        Party->SetStatus(Q(Status));
        Party->SetCasePartyType(Type);
    }
    Choices()->SetBill(false);
    Choices()->SetBreakdown(true);
    Choices()->SetBreakdownTemplate(Q(N260Name));
    Choices()->SetFileTypeRTF(true);
    Choices()->SetFileTypePDF(true);
    ASSERT_TRUE(Engine.StartExport(ptNone, edBreakdown, Q(N260Name), false, dtFiles))
        << Prompts.Messages.join(u'\n').toStdString() << Prompts.Questions.join(u'\n').toStdString()
        << Viewer.Status.join(u'\n').toStdString();
    const QString Stem = Dir.filePath(Q("Harbour v Quay (") + Q(N260Name) + Q(")"));
    ASSERT_TRUE(QFile::exists(Stem + Q(".rtf"))) << Prompts.Messages.join(u'\n').toStdString();
    const QString PDF = Stem + Q(".pdf");
    ASSERT_TRUE(QFile::exists(PDF)) << Prompts.Messages.join(u'\n').toStdString();

    // The totals engine's, less the special work the form leaves out (80.00
    // and its 16.00 VAT at the part's 20%).
    TCalcGroup Totals;
    TCalcRun Run;
    ASSERT_TRUE(Totals.Calculate({&Bill()}, true, 0, Run));
    const TTotals& E = Totals.Totals();
    // 1:30 at 240, 2:30 at 120, 1:00 at 240; counsel, the court fee and the
    // courier.
    const Currency Profit = Currency::FromPounds(900);
    const Currency Net = Currency::FromPounds(900 + 500 + 313 + 40);
    const Currency ProfitAndCounselVat = Currency::FromPounds(180 + 100);
    const Currency DisbsVat = Currency::FromPounds(8);
    EXPECT_EQ(Net, E.IPNet() - Currency::FromPounds(80));
    EXPECT_EQ(ProfitAndCounselVat + DisbsVat, E.IPVAT() - Currency::FromPounds(16));
    const Currency Grand = Net + ProfitAndCounselVat + DisbsVat;
    // Said once, before the first file, though two are written.
    EXPECT_EQ(Prompts.Messages.filter(Q("Work of a user rate class: 1 record, \u00A380.00")).size(), 1)
        << Prompts.Messages.join(u'\n').toStdString();

    QProcess Text;
    // Laid out, so that a row's label and figure stay together.
    Text.start(Q("pdftotext"), {Q("-layout"), PDF, Q("-")});
    ASSERT_TRUE(Text.waitForFinished(60000));
    const QString Laid = QString::fromUtf8(Text.readAllStandardOutput());
    const QString Read = Laid.simplified();
    // The schedule of documents begins a page of its own.
    for (const QString& Page : Laid.split(u'\f'))
        if (Page.contains(Q("Schedule of work done on documents")))
            EXPECT_FALSE(Page.contains(Q("Name of firm of solicitors"))) << Page.toStdString();
    const auto Money = [](Currency Amount) { return FormatMoneyPattern(Amount, Q("xx.oo"), 0); };
    for (const QString& Shown :
         {Q("Sub Total \u00A3 ") + Money(Profit), Q("Brought forward \u00A3 ") + Money(Profit),
          Q("Total \u00A3 ") + Money(Net), Q("fees \u00A3 ") + Money(ProfitAndCounselVat),
          Q("other expenses \u00A3 ") + Money(DisbsVat), Q("Grand Total \u00A3 ") + Money(Grand),
          Q("Quay {Marine} \\ Ltd"), Q("Harbour } Co"), Q("HQ{24}\\9"), Q("Perusal of papers {bundle}"),
          Q("Schedule of work done on documents")})
        EXPECT_TRUE(Read.contains(Shown)) << Shown.toStdString() << "\n" << Read.toStdString();
}

} // namespace

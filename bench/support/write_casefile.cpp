// Writes a large case file for anyone who needs one:
//   kr_write_casefile <file> [items] [--notices] [--legalaid] [--care] [--counsel] [--sas] [--cop]
//   (items: 100000 unless given)
// With --notices the case also carries what the court notice forms print:
// receiving and paying parties (their names holding RTF's own characters),
// a case number, assessment instruments, the notice's service date, hearing
// estimate and fees, and the solicitor firm's address and account number.
// With --legalaid every grade is legal aid, so that the case's claim takes
// all its work; with --care as well every part's aspect is Care (2011),
// so that a CLAIM 1A form has a care case to claim.
// With --counsel the first part also holds a counsel's fee (its counsel
// named, no payee), an expert's fee and an excluded court fee, each with
// VAT where one is paid, for the disbursement report to list.
// With --sas the first part also holds a hearing assessed summarily (its
// profit and counsel's fee assessed), for the statements of costs; with
// --cop the bill is a Court of Protection bill.
// A file named .krxq is the budget case: its items are coded with budget
// phases and its parts are of every budget work type; every phase documents
// its items, profit costs grouped by task and activity and disbursements by
// task, and the first items of each part hold RTF's own characters.
#include "app/dataclasses.h"
#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/casefile/file.h"
#include "core/framework/currency.h"
#include "core/framework/karvell.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/caseparty.h"
#include "core/model/court.h"
#include "core/model/instrument.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "core/model/solicitor.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/work/summaryassessment.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <cstdio>

namespace {

void AddNoticeDetails(TFile& File)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    TCaseDetails* Details = Bill->CaseDetails();
    const struct
    {
        const char* Name;
        const char* Status;
        TCasePartyType Type;
    } Parties[] = {{"Harbour {Marine} Ltd", "Claimant", cptReceiving},
                   {"Quay } Holdings \\ Co", "Defendant", cptPaying}};
    for (const auto& P : Parties) {
        auto* Party = static_cast<TCaseParty*>(Details->Matter()->Parties()->Add(nullptr, -1));
        Party->SetPartyName(QString::fromUtf8(P.Name));
        Party->SetStatus(QString::fromUtf8(P.Status));
        Party->SetCasePartyType(P.Type);
    }
    Details->Matter()->Court()->SetCaseNo(QStringLiteral("HQ21X{01}\\7"));
    for (const auto& [Name, Date] : {std::pair{"Order of District Judge Reed", "14/03/2024"}, {"Consent Order", ""}}) {
        auto* Instrument = static_cast<TAssessmentInstrument*>(Details->Instruments()->Add(nullptr, -1));
        Instrument->SetName(QString::fromUtf8(Name));
        if (*Date)
            Instrument->SetDate(QString::fromUtf8(Date));
    }
    Details->NOCServiceDate()->SetDateStr(QStringLiteral("02/05/2024"));
    Details->SetNOCHearingEstimate(QStringLiteral("2 hours {approx.}"));
    Details->SetNOCCourtFee(Currency::FromPounds(335));
    Details->SetNOCDefCostsCertFee(Currency::FromPounds(66));
    Details->SetNOCDefCostsCertCosts(Currency::FromPounds(80));
    TSolicitorFirm* Firm = File.Solicitor();
    Firm->SetName(QStringLiteral("Reed & Quill {Solicitors}"));
    Firm->SetAddress1(QStringLiteral("1 Dock Road"));
    Firm->SetAddress2(QStringLiteral("Portsby"));
    Firm->SetPostCode(QStringLiteral("PB1 2QR"));
    Firm->SetDX(QStringLiteral("DX 100 Portsby"));
    Firm->SetRef(QStringLiteral("RQ/77"));
    // The account number, one character a box.
    const QString Account = QStringLiteral("0A123B");
    for (int Box = 1; Box <= Account.size(); ++Box)
        Firm->SetSupplierNo(Box, Account.mid(Box - 1, 1));
}

void AddCounselAndExpert(TFile& File)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    auto* Counsel = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Miss Amelia Grey"));
    auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(0));
    const struct
    {
        const char* Description;
        int Pounds;
        bool Vat, IsCounsel, Expert, Excluded;
    } Fees[] = {{"Brief fee for the trial {day 1}", 1500, true, true, false, false},
                {"Consultant's report", 800, true, false, true, false},
                {"Court fee on issue", 455, false, false, false, true}};
    for (const auto& F : Fees) {
        auto* D = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(QString::fromUtf8(F.Description));
        D->SetAmount(Currency::FromPounds(F.Pounds));
        if (F.Vat)
            D->SetVAT(Currency::FromPounds(F.Pounds / 5));
        if (F.IsCounsel)
            D->SetCounselAssignmentIndex(Bill->Counsel()->Count() - 1);
        D->SetExpertFees(F.Expert);
        D->SetExcluded(F.Excluded);
    }
}

void AddSummaryAssessment(TFile& File)
{
    auto* Bill = static_cast<TBill*>(File.Bills()->ItemAt(0));
    auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(0));
    Part->Options()->SetSASHearingType(QStringLiteral("Case management {CMC}"));
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    Step->SetProcType(stHearingWithCounsel);
    Step->SetDescription(QStringLiteral("Case management conference"));
    TSummaryAssessmentDetails* SAS = Step->SummaryAssessmentDetails();
    SAS->SetEnabled(true);
    SAS->SetProfit(Currency::FromPounds(650));
    SAS->SetProfitVat(Currency::FromPounds(130));
    if (Bill->Counsel()->Count() > 0) {
        SAS->SetCounselAssignmentIndex(0);
        SAS->SetCounsel(Currency::FromPounds(400));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    QStringList Args = App.arguments();
    const bool Notices = Args.removeAll(QStringLiteral("--notices")) > 0;
    const bool CounselAndExpert = Args.removeAll(QStringLiteral("--counsel")) > 0;
    const bool Care = Args.removeAll(QStringLiteral("--care")) > 0;
    const bool LegalAid = Args.removeAll(QStringLiteral("--legalaid")) > 0 || Care;
    const bool Assessed = Args.removeAll(QStringLiteral("--sas")) > 0;
    const bool COP = Args.removeAll(QStringLiteral("--cop")) > 0;
    if (Args.size() < 2 || Args.size() > 3) {
        std::fprintf(stderr, "usage: kr_write_casefile <file> [items] [--notices] [--legalaid] [--care] [--counsel] "
                             "[--sas] [--cop]\n");
        return 2;
    }
    bool Ok = true;
    const qint64 Items = Args.size() == 3 ? Args[2].toLongLong(&Ok) : 100000;
    if (!Ok || Items < 0) {
        std::fprintf(stderr, "items must be a whole number of 0 or more\n");
        return 2;
    }
    RegisterDataClasses();
    const bool Budget = Args[1].endsWith(QLatin1String(".krxq"), Qt::CaseInsensitive);
    // Saved as the budgeting edition, which opens only its own files.
    Karvell->SetBudgetEdition(Budget);
    auto File = kr::bench::MakeBigCaseFile(Items, Budget ? kr::bench::BudgetCaseShape() : kr::bench::BigBillShape{});
    if (Notices)
        AddNoticeDetails(*File);
    if (Budget)
        kr::bench::DocumentBudgetCase(*static_cast<TBill*>(File->Bills()->ItemAt(0)));
    if (LegalAid) {
        auto* Bill = static_cast<TBill*>(File->Bills()->ItemAt(0));
        for (int c = 0; c < Bill->Categories()->Count(); ++c)
            static_cast<TCategory*>(Bill->Categories()->ItemAt(c))->SetCLS(true);
        if (Care)
            for (int p = 0; p < Bill->Parts()->Count(); ++p)
                static_cast<TPart*>(Bill->Parts()->ItemAt(p))->SetNatureOfProceedingsStr(QStringLiteral("Care (2011)"));
    }
    if (CounselAndExpert)
        AddCounselAndExpert(*File);
    if (Assessed)
        AddSummaryAssessment(*File);
    if (COP)
        static_cast<TBill*>(File->Bills()->ItemAt(0))->SetShowCLSIP(btCOP);
    if (!File->SaveFile(QStringLiteral("User Save"), -1, Args[1], true)) {
        std::fprintf(stderr, "the file could not be written\n");
        return 1;
    }
    return 0;
}

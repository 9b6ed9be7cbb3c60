// "Create Bill" with a notice of commencement in a PDF: LibreOffice makes it
// without a window, and its text states the host bill's inter-partes total
// and the two figures the exporting bill computes from it, with the case's
// names as typed.

#include "export/engine/tests/exportfilefixture.h"

#include "core/bill/part.h"
#include "core/framework/formatpatterns.h"
#include "core/model/caseparty.h"
#include "core/model/category.h"
#include "core/model/matter.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/feeearner.h"
#include "export/billmodel/exportingbill.h"
#include "forms/noctemplate.h"

#include <QtCore/QProcess>

namespace {

using kr::test::Q;

// Adds nothing to ExportRun; it gives the test a suite name of its own.
class NoticePDF : public kr::test::ExportRun
{
};

// Builds a small priced bill by hand, exports the notice as a PDF and reads it back as text. The
// expected amounts are computed from the exporting bill's total after the export, so no total is
// written into the test.
TEST_F(NoticePDF, TheNoticeStatesTheHostBillsTotals)
{
    // The template is installed by its class name, "TN252", so the classes are registered first.
    kr::RegisterNOCTemplateClasses();
    TTemplateFunding IP;
    IP.IP = true;
    ASSERT_NE(Engine.InstallExportTemplate(Q("N252 - Notice of commencement"), Q("TN252"),
                                           Q("Notices Of Commencement"), 0, IP, QString(), QString()),
              nullptr);
    // Added before the fee earner, whose category index 0 points at it.
    static_cast<TCategory*>(Cur.Bill()->Categories()->Add(nullptr, -1))->SetDescription(Q("Partner"));
    auto* FE = static_cast<TFeeEarner*>(Cur.Bill()->FeeEarners()->Add(nullptr, -1));
    FE->SetDescription(Q("Ann Hill"));
    FE->SetCategoryIndex(0);
    auto* Pt = static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1));
    // The rate is set for preparation and the document below has the same rate class; the
    // document's fee earner name likewise repeats the one given above.
    static_cast<TRates*>(Pt->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPounds(240));
    auto* Doc = static_cast<TAttendance*>(Pt->Documents()->Add(nullptr, -1));
    Doc->SetDescription(Q("Perusal of papers"));
    Doc->SetRateClass(rcPreparation);
    Doc->SetFeeEarnerName(Q("Ann Hill"));
    Doc->SetTime(90);
    TCaseDetails* Details = Cur.Bill()->CaseDetails();
    // Braces and the backslash are control characters in RTF, so these names come through as typed
    // only if they are escaped on the way.
    for (const auto& [Name, Status, Type] : {std::tuple{"Quay {Marine} \\ Ltd", "Defendant", cptPaying},
                                            std::tuple{"Harbour } Co", "Claimant", cptReceiving}}) {
        auto* Party = static_cast<TCaseParty*>(Details->Matter()->Parties()->Add(nullptr, -1));
        Party->SetPartyName(Q(Name));
        Party->SetStatus(Q(Status));
        Party->SetCasePartyType(Type);
    }
    // This fee alone is added for the first computed figure. The next two, 66 and 80, make the 146
    // added for the second: a total of 1,000 pounds would give 1,335 and 1,146.
    Details->SetNOCCourtFee(Currency::FromPounds(335));
    Details->SetNOCDefCostsCertFee(Currency::FromPounds(66));
    Details->SetNOCDefCostsCertCosts(Currency::FromPounds(80));
    Choices()->SetNOC(true);
    Choices()->SetNOCTemplate(Q("N252 - Notice of commencement"));
    Choices()->SetFileTypeRTF(false);
    Choices()->SetFileTypePDF(true);
    ASSERT_TRUE(Engine.StartExport(ptNone, edNOC, Q("N252 - Notice of commencement"), false, dtFiles));
    const QString PDF = Dir.filePath(Q("Harbour v Quay (N252 - Notice of commencement).pdf"));
    ASSERT_TRUE(QFile::exists(PDF)) << Prompts.Messages.join(u'\n').toStdString();
    QProcess Text;
    // The dash sends the text to standard output, where the test reads it.
    Text.start(Q("pdftotext"), {PDF, Q("-")});
    ASSERT_TRUE(Text.waitForFinished(60000));
    // Runs of spaces and line breaks become single spaces, so a sentence wrapped in the PDF still
    // matches.
    const QString Read = QString::fromUtf8(Text.readAllStandardOutput()).simplified();

    auto* Bill = dynamic_cast<TExportingBill*>(Details->ExportingBill());
    ASSERT_NE(Bill, nullptr);
    const Currency Total = Bill->GrandTotalIP();
    // With a zero total the sentences below would prove nothing about the bill's work.
    ASSERT_GT(Total, Currency());
    const auto Money = [](Currency Amount) { return FormatMoneyPattern(Amount, Q("\u00A3txx.oo"), 0); };
    // The words around each amount tie it to its own sentence; the bare figure could also stand
    // elsewhere in the notice.
    EXPECT_TRUE(Read.contains(Q("The Bill totals* ") + Money(Total) + Q(". If you choose")))
        << Money(Total).toStdString() << "\n" << Read.toStdString();
    EXPECT_TRUE(Read.contains(Q("will be ") + Money(Total + Currency::FromPounds(335)) + Q(" (together")));
    EXPECT_TRUE(Read.contains(Q("in the total amount of ") + Money(Total + Currency::FromPounds(146)) + Q(".")));
    EXPECT_TRUE(Read.contains(Q("Quay {Marine} \\ Ltd")));
    EXPECT_TRUE(Read.contains(Q("Harbour } Co")));
    EXPECT_TRUE(Read.contains(Q("To the Defendant")));
}

} // namespace

// "Create Bill" with RTF and PDF chosen and the totals option on: one totals
// file, named after the RTF file, the first file written.
#include "bench/support/bigbill.h"
#include "export/engine/exportwizardoptions.h"
#include "export/engine/tests/exportfilefixture.h"

#include <QtCore/QDir>

namespace kr::test {
namespace {

class TotalsFilePDF : public ExportRun
{
};

TEST_F(TotalsFilePDF, OnlyTheFirstFileGetsTheTotals)
{
    Cur.SetMyFile(kr::bench::MakeBigCaseFile(12));
    Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(Q("Harbour v Quay.krxd")));
    Choices()->SetBill(true);
    Choices()->SetBillTemplate(Q("3 Column IP Bill"));
    Choices()->SetFileTypeRTF(true);
    Choices()->SetFileTypePDF(true);
    Engine.WizardOptions().SetXMLTotals(true);
    ASSERT_TRUE(Engine.StartExport(ptNone, edBill, Q("3 Column IP Bill"), false, dtFiles));
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files, QDir::Name).join(u'|'),
              Q("Harbour v Quay (3 Column IP Bill) Totals.xml|Harbour v Quay (3 Column IP Bill).pdf|"
                "Harbour v Quay (3 Column IP Bill).rtf"));
}

} // namespace
} // namespace kr::test

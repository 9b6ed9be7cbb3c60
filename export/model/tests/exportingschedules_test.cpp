// The schedules' derived totals, their template fields with the blank mark,
// the funding conditions, and the exported
// totals file (its elements, its single escape and its failures).

#include "core/framework/krxml.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingschedules.h"
#include "export/model/exportingtemplate.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include "schedulesfixture.h"
#include "tests/support/testvalues.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the totals that schedules derive from stored amounts, and the ways they leave the
// program: as template texts, as conditions and as an XML file. Most tests call FillTotals, which
// writes the stored totals directly, so no parts, lines or calculation are involved and a wrong
// figure points to the derivation itself. Field then reads a total as a template would, and
// SaveTotals writes them all to a file in a temporary folder. The document is declared before the
// schedules because they are built on its address, and options set on it later still affect them.
class Schedules : public ::testing::Test
{
protected:
    Schedules() : S(&Document) {}

    QString Field(const char* Name)
    {
        return S.TranslateDataObj(nullptr, QString(), QString(), QStringLiteral("DATA"), QString::fromLatin1(Name),
                                  QString())
            .Text();
    }

    // Every stored total a distinct amount.
    void FillTotals()
    {
        S.SetTotalProfitIP(Money("1000"));
        S.SetTotalProfitCLS(Money("500"));
        // 900 against a recorded 1000 stands for profit cut by a limitation, so a sum that uses
        // the wrong one of the two is 100 out.
        S.SetActualProfitIP(Money("900"));
        S.SetActualProfitCLS(Money("500"));
        S.SetActualProfitIPVat(Money("180"));
        S.SetActualProfitCLSVat(Money("100"));
        S.SetTotalLeadingCounselIP(Money("300"));
        S.SetTotalLeadingCounselIPVat(Money("60"));
        S.SetTotalJuniorCounselCLS(Money("200"));
        // The half penny shows where rounding happens: sums keep 150.005, and only the printed
        // text becomes 150.01.
        S.SetTotalExpertIP(Money("150.005"));
        S.SetTotalExpertIPVat(Money("30"));
        S.SetTotalOtherDisbsIP(Money("50"));
        S.SetTotalOtherDisbsCLSVat(Money("2.5"));
    }

    TTestKarvell App;
    TExportingDocument Document;
    TTestSchedules S;
};

TEST_F(Schedules, DerivedTotals)
{
    // Nothing built: every total zero, no varying rate.
    EXPECT_EQ(S.GrandTotal(), Currency());
    EXPECT_FALSE(S.VaryingVatRate());
    FillTotals();
    EXPECT_EQ(S.TotalProfit(), Money("1500"));
    EXPECT_EQ(S.ActualProfit(), Money("1400"));
    EXPECT_EQ(S.TotalCounsel(), Money("500"));
    // Expert 150.005 plus other disbursements 50; with counsel's 500 this makes the 700.005 below.
    EXPECT_EQ(S.TotalNonCounselDisbs(), Money("200.005"));
    EXPECT_EQ(S.TotalDisbs(), Money("700.005"));
    // The profit figures of the totals are actual profit: the limitation
    // lowers the net and grand totals.
    EXPECT_EQ(S.NetTotal(), Money("2100.005"));
    // 180 + 100 on profit, 60 on leading counsel, 30 on experts and 2.5 on other disbursements.
    EXPECT_EQ(S.VatTotal(), Money("372.5"));
    EXPECT_EQ(S.GrandTotal(), Money("2472.505"));
    // 1400.005 net and 270 VAT. The inter-partes side must add up by itself, not only as a share
    // of the whole.
    EXPECT_EQ(S.GrandTotalIP(), S.NetTotalIP() + S.VatTotalIP());
}

TEST_F(Schedules, BlankMarkAndNoMarkerFields)
{
    FillTotals();
    // The flag is set by hand, although the expert total is not zero, so the unmarked column still
    // has a real number to show.
    S.SetBlankTotalExpertIP(true);
    // Each field has two expected texts, one with the document's option off and one with it on.
    struct Case
    {
        const char* Field;
        const char* Unmarked;
        const char* Marked;
    };
    // The flag is on the inter-partes expert total, so the mark reaches the totals that contain
    // it. GRANDTOTALCLS keeps its 802.50, which is 500 + 100 + 200 + 2.5. The last two rows show
    // that an unknown name gives an empty text and that field names are matched by exact case.
    const Case Cases[] = {
        {"TOTALEXPERT", "150.01", "  x"},
        {"TOTALEXPERTNOMARKER", "150.01", "150.01"},
        {"TOTALDISBS", "700.01", "  x"},
        {"TOTALDISBSNOMARKER", "700.01", "700.01"},
        {"GRANDTOTAL", "2472.51", "  x"},
        {"GRANDTOTALCLS", "802.50", "802.50"},
        {"TOTALCOUNSEL", "500.00", "500.00"},
        {"ACTUALPROFITIPVAT", "180.00", "180.00"},
        {"VATTOTAL", "372.50", "372.50"},
        {"TOTALVATNOMARKER", "372.50", "372.50"},
        {"TOTALNONCOUNSELDISBSCLSSCH", "", ""},
        {"NOSUCHFIELD", "", ""},
        {"totalexpert", "", ""},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Field(C.Field), QString::fromLatin1(C.Unmarked)) << C.Field;
    // Nothing is rebuilt between the two loops, so the option has to be read each time a field is
    // asked for.
    Document.SetBlankDisbMark(true);
    for (const Case& C : Cases)
        EXPECT_EQ(Field(C.Field), QString::fromLatin1(C.Marked)) << C.Field << " marked";
    EXPECT_EQ(S.ExpertStrF(nullptr, QString(), 0), QStringLiteral("  x"));
    EXPECT_EQ(S.TotalProfitStr(), QStringLiteral("1500.00"));
    // 60 + 30 + 2.5: the VAT on disbursements alone, without the 280 on profit.
    EXPECT_EQ(S.TotalDisbsVatStr(), QStringLiteral("92.50"));
}

TEST_F(Schedules, FundingConditions)
{
    TExportingTemplate T(QStringLiteral("T"), QString(), QString(), true, false, false, false, false, QString());
    // The condition is accepted with a small first letter, unlike the field names, which must
    // match in case.
    EXPECT_TRUE(S.EvaluateExportCondition(&T, QStringLiteral("isCLS")));
    EXPECT_FALSE(S.EvaluateExportCondition(&T, QStringLiteral("IsIP")));
    EXPECT_FALSE(S.EvaluateExportCondition(&T, QStringLiteral("IsCLSandIP")));
    // Without a template there is nothing to judge by, and the answer is false rather than a
    // failure.
    EXPECT_FALSE(S.EvaluateExportCondition(nullptr, QStringLiteral("IsCLS")));
}

// The totals file keeps the case named by the document's file name with
// any character: within the code page as Windows-1252 bytes, outside it
// read back the same from the file.
TEST_F(Schedules, ExportedTotalsKeepACaseNameOutsideTheCodePage)
{
    FillTotals();
    QTemporaryDir Dir;
    // The euro sign has a place in Windows-1252, at byte 0x80. The other four have none, and the
    // last also takes two UTF-16 units, so code that handles one unit at a time would break it.
    for (const char16_t* T : {u"\u20ac", u"\u0141", u"\u0151", u"\u2192", u"\U0001F600"}) {
        const QString Case = QStringLiteral("Smith ") + QString::fromUtf16(T);
        const QString Name = Dir.filePath(Case + QStringLiteral(" Totals.xml"));
        ASSERT_TRUE(S.SaveTotals(Name, true, true, true));
        QFile File(Name);
        ASSERT_TRUE(File.open(QIODevice::ReadOnly));
        const QByteArray Bytes = File.readAll();
        EXPECT_TRUE(Bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?>"));
        // The raw byte may appear for the euro sign alone. For the other characters the comparison
        // must come out false, and the read-back below shows that they survived in another form.
        EXPECT_EQ(Bytes.contains("<CASE>Smith \x80 Totals</CASE>"), T[0] == u'\u20ac');
        TXmlDocument Doc;
        Doc.LoadFromFile(Name);
        // The case text is the file name without its folder and its .xml ending.
        EXPECT_EQ(Doc.Root().FindChild(u"CASE").Text(), Case + QStringLiteral(" Totals"));
    }
}

// The file with the clock held still: one element per total, in order, the
// case number escaped once.
TEST_F(Schedules, ExportedTotalsFile)
{
    // The clock takes days with the time as a fraction, so 9 hours, 5 minutes and 7 seconds are
    // divided by the 86400 seconds of a day. The division is by a floating-point number, as whole
    // numbers would give 0. The expected file shows the result as 2024-01-31T09:05:07Z.
    App.SetNow(45322.0 + (9 * 3600 + 5 * 60 + 7) / 86400.0);
    FillTotals();
    QTemporaryDir Dir;
    // The ampersand must come out as &amp; once. Escaping it both when the name is taken and when
    // the file is written would give &amp;amp;.
    const QString Name = Dir.filePath(QStringLiteral("Smith & Co.xml"));
    ASSERT_TRUE(S.SaveTotals(Name, true, true, true));
    QFile File(Name);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // Compared byte for byte, so indentation, element order and the final line break all count.
    // The recorded profit VAT elements are 0.00 because FillTotals sets VAT only on the actual
    // profit, where 180 and 100 give 280.00.
    const QByteArray Expected = R"x(<?xml version="1.0" encoding="windows-1252"?>
<!--Totals exported by Karvell Pellord 6.1.14-->
<ExportedTotals>
  <ExportDate>2024-01-31T09:05:07Z</ExportDate>
  <CASE>Smith &amp; Co</CASE>
  <TotalCDFees>0.00</TotalCDFees>
  <ProfitForCDFees>0.00</ProfitForCDFees>
  <RecordedProfitNet>1500.00</RecordedProfitNet>
  <RecordedProfitVat>0.00</RecordedProfitVat>
  <RecordedProfitIPNet>1000.00</RecordedProfitIPNet>
  <RecordedProfitIPVat>0.00</RecordedProfitIPVat>
  <RecordedProfitCLSNet>500.00</RecordedProfitCLSNet>
  <RecordedProfitCLSVat>0.00</RecordedProfitCLSVat>
  <ActualProfitNet>1400.00</ActualProfitNet>
  <ActualProfitVat>280.00</ActualProfitVat>
  <ActualProfitIPNet>900.00</ActualProfitIPNet>
  <ActualProfitIPVat>180.00</ActualProfitIPVat>
  <ActualProfitCLSNet>500.00</ActualProfitCLSNet>
  <ActualProfitCLSVat>100.00</ActualProfitCLSVat>
  <TotalCounselNet>500.00</TotalCounselNet>
  <TotalCounselVat>60.00</TotalCounselVat>
  <TotalCounselIPNet>300.00</TotalCounselIPNet>
  <TotalCounselIPVat>60.00</TotalCounselIPVat>
  <TotalCounselCLSNet>200.00</TotalCounselCLSNet>
  <TotalCounselCLSVat>0.00</TotalCounselCLSVat>
  <TotalLeadingCounselNet>300.00</TotalLeadingCounselNet>
  <TotalLeadingCounselVat>60.00</TotalLeadingCounselVat>
  <TotalLeadingCounselIPNet>300.00</TotalLeadingCounselIPNet>
  <TotalLeadingCounselIPVat>60.00</TotalLeadingCounselIPVat>
  <TotalLeadingCounselCLSNet>0.00</TotalLeadingCounselCLSNet>
  <TotalLeadingCounselCLSVat>0.00</TotalLeadingCounselCLSVat>
  <TotalJuniorCounselNet>200.00</TotalJuniorCounselNet>
  <TotalJuniorCounselVat>0.00</TotalJuniorCounselVat>
  <TotalJuniorCounselIPNet>0.00</TotalJuniorCounselIPNet>
  <TotalJuniorCounselIPVat>0.00</TotalJuniorCounselIPVat>
  <TotalJuniorCounselCLSNet>200.00</TotalJuniorCounselCLSNet>
  <TotalJuniorCounselCLSVat>0.00</TotalJuniorCounselCLSVat>
  <TotalExpertNet>150.01</TotalExpertNet>
  <TotalExpertVat>30.00</TotalExpertVat>
  <TotalExpertIPNet>150.01</TotalExpertIPNet>
  <TotalExpertIPVat>30.00</TotalExpertIPVat>
  <TotalExpertCLSNet>0.00</TotalExpertCLSNet>
  <TotalExpertCLSVat>0.00</TotalExpertCLSVat>
  <TotalOtherDisbsNet>50.00</TotalOtherDisbsNet>
  <TotalOtherDisbsVat>2.50</TotalOtherDisbsVat>
  <TotalOtherDisbsIPNet>50.00</TotalOtherDisbsIPNet>
  <TotalOtherDisbsIPVat>0.00</TotalOtherDisbsIPVat>
  <TotalOtherDisbsCLSNet>0.00</TotalOtherDisbsCLSNet>
  <TotalOtherDisbsCLSVat>2.50</TotalOtherDisbsCLSVat>
</ExportedTotals>
)x";
    EXPECT_EQ(File.readAll(), Expected);

    // One funding kind: the sixteen totals without the split ones, and no
    // case number without the totals processor.
    ASSERT_TRUE(S.SaveTotals(Name, true, false, false));
    TXmlDocument Doc;
    Doc.LoadFromFile(Name);
    const QList<TXmlNode> Children = Doc.Root().Children();
    // The export date plus sixteen totals: the two for costs-draftsman fees, and a net and VAT
    // pair for each of seven kinds.
    ASSERT_EQ(Children.size(), 17);
    EXPECT_EQ(Children.front().Name(), QStringLiteral("ExportDate"));
    EXPECT_TRUE(Doc.Root().FindChild(u"CASE").IsNull());
    EXPECT_TRUE(Doc.Root().FindChild(u"TotalExpertIPNet").IsNull());
    EXPECT_EQ(Doc.Root().FindChild(u"TotalExpertNet").Text(), QStringLiteral("150.01"));
}

TEST_F(Schedules, ExportedTotalsNotWantedOrNotWritable)
{
    // Stands in for the user's message box and collects the texts, so it has to exist before the
    // first save.
    TScriptedPrompt Prompts;
    QTemporaryDir Dir;
    Document.SetWantXMLTotals(false);
    const QString Name = Dir.filePath(QStringLiteral("t.xml"));
    // Switched off by the document's option: false comes back, but no file is made and no message
    // shown. A failed save also returns false, so only the message tells the two apart.
    EXPECT_FALSE(S.SaveTotals(Name, true, true, false));
    EXPECT_FALSE(QFile::exists(Name));
    EXPECT_TRUE(Prompts.Messages.isEmpty());

    Document.SetWantXMLTotals(true);
    // The subfolder does not exist, so the file can't be opened for writing.
    EXPECT_FALSE(S.SaveTotals(Dir.filePath(QStringLiteral("missing/t.xml")), true, true, false));
    // The list holds exactly one text, so the failure is reported once. The space at its end is
    // part of the message.
    EXPECT_EQ(Prompts.Messages,
              QStringList{QStringLiteral("The totals could not be saved. Please check your access permissions. ")});
}

} // namespace

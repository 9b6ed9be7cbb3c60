// The front sheet of an N260A/N260B statement: the parties block in the
// RTF and on the sheet for two parties, one and none, the title by the
// kind of statement, the signature labels, the certificate's pieces and
// the case data escaped once.

#include "export/model/exportingcasepartyitem.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/n260abvariants.h"
#include "forms/tests/reportwritersource.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

struct N260ABFront : ::testing::Test
{
    TTestKarvell App;
    kr::test::TReportWriters Writers;
    TBreakdown Doc;
    TN260A T{QStringLiteral("N260A"), QString(), QString(), false, true, false, false, false, QString()};

    void SetUp() override
    {
        T.ResetToDefault();
        T.SetTemplateVariables(&Doc);
    }
    void Party(const QString& Name, const QString& Status)
    {
        TExportingList* L = Doc.CaseParties();
        auto* P = static_cast<TExportingCasePartyItem*>(
            L->Append(std::make_unique<TExportingCasePartyItem>(&Doc, L->Count(), L)));
        P->SetDescription(Name);
        P->SetPartyStatus(Status);
    }
    QString Rtf() { return QString::fromLatin1(Writers.RTF.RTFBytes()).remove(u'\r').remove(u'\n'); }
    const kr::TWorksheet& Front() { return Writers.XLS.Workbook().Sheet(1); }
    int RowOf(int Col, const QString& Label)
    {
        for (int r = 1; r <= 80; ++r)
            if (Front().Value(r, Col).Text() == Label)
                return r;
        return 0;
    }
};

TEST_F(N260ABFront, ThePartiesBlockForTwoPartiesOneAndNone)
{
    const struct
    {
        int Parties;
        int Ands;
        int RtfRows;   // rows of the RTF block, "B E T W E E N" included
        int SheetRows; // rows of the sheet's block
    } Cases[] = {{2, 1, 10, 12}, {1, 0, 9, 8}, {0, 0, 9, 8}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Parties);
        Doc.CaseParties()->Clear();
        for (int i = 0; i < C.Parties; ++i)
            Party(QStringLiteral("Party {%1}").arg(i + 1), QStringLiteral("Claimant"));
        T.XLSExport(&Doc, false);
        const int Between = RowOf(1, QStringLiteral("B E T W E E N"));
        ASSERT_GT(Between, 0);
        EXPECT_EQ(RowOf(4, QStringLiteral("- and -")) > 0, C.Ands > 0);
        // The hearing box's top follows the block.
        EXPECT_EQ(Front().Format(Between + C.SheetRows, 2).Top.LineType, xltThin);
        if (C.Parties > 0)
            EXPECT_EQ(Front().Value(Between + 3, 4).Text(), QStringLiteral("Party {1}"));

        // Each export adds to the writer's text: this one's block is the
        // last, from "B E T W E E N" to the hearing box.
        T.RTFExport(&Doc);
        const QString All = Rtf();
        const qsizetype From = All.lastIndexOf(QStringLiteral("B E T W E E N"));
        const qsizetype To = All.indexOf(QStringLiteral("Statement of Costs"), From);
        ASSERT_GT(From, 0);
        ASSERT_GT(To, From);
        const QString Block = All.mid(From, To - From);
        EXPECT_EQ(Block.count(QStringLiteral("{\\b\\fs24 - and -}")), C.Ands);
        if (C.Parties > 0)
            EXPECT_TRUE(Block.contains(QStringLiteral("{\\b\\fs24 Party \\'7b1\\'7d}"))) << "escaped once";
        EXPECT_EQ(Block.count(QStringLiteral("\\row")), C.RtfRows + 1) << "and the box's top";
    }
}

TEST_F(N260ABFront, TitlesLabelsAndTheCertificate)
{
    T.XLSExport(&Doc, false);
    EXPECT_GT(RowOf(1, QStringLiteral("N260A - Interim Application")), 0);
    EXPECT_GT(RowOf(1, QStringLiteral("Name of legal representative signing:")), 0);
    const QString Certificate = TN260AB::VATCertificate(&Doc);
    EXPECT_GT(RowOf(1, Certificate), 0);
    EXPECT_TRUE(Certificate.startsWith(
        QStringLiteral("CERTIFICATE AS TO RECOVERY OF VAT: With reference to the pending assessment of ")));
    EXPECT_TRUE(Certificate.contains(QStringLiteral(" hereby certify that  on the basis of its last completed VAT return")));
    EXPECT_TRUE(Certificate.endsWith(QStringLiteral(
        " Value Added Tax on such costs and disbursements, as input tax pursuant to section 24 of the Value Added Tax "
        "Act 1994.")));
    EXPECT_TRUE(TN260AB::VATCertificateClause().contains(QStringLiteral("[would be entitled to recover only     percent of the]")));
    T.RTFExport(&Doc);
    EXPECT_TRUE(Rtf().contains(QStringLiteral("{\\fs24 Name of Partner signing:}")));
    EXPECT_TRUE(Rtf().contains(QStringLiteral("{\\b\\fs24 N260A - Interim Application}")));

    TN260B Trial{QStringLiteral("N260B"), QString(), QString(), false, true, false, false, false, QString()};
    Trial.ResetToDefault();
    Trial.SetTemplateVariables(&Doc);
    Trial.XLSExport(&Doc, false);
    EXPECT_GT(RowOf(1, QStringLiteral("N260B - Trial")), 0);
    EXPECT_EQ(Front().HideZeros(), Doc.XLSHideZeroes());
}

} // namespace

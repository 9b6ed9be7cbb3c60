// The XML e-bill template's workbook, the first-generation "New Bill
// Template.xlsx" filled by the spreadsheet writer: its rows carry no
// formulas as shipped, so the writer gives each line, legal team member,
// funding row and summarily assessed item its own, and the main summaries
// the workbook computes from the detailed bill state the bill. Worked out
// by the program's own formula evaluator here; the claims grid holds the
// same workbook recalculated by LibreOffice.

#include "export/billmodel/tests/ebillcase.h"
#include "export/ebills/jbilltemplates.h"
#include "export/ebills/tests/writersources.h"
#include "export/ebills/workbooks/shippedworkbooks.h"
#include "writers/formulacalc.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kr::TXLValueKind;

namespace {

class JBNewBill : public TEBillCase
{
protected:
    void SetUp() override
    {
        TEBillCase::SetUp();
        ASSERT_TRUE(Dir.isValid());
        for (const kr::ebills::TShippedWorkbook& W : kr::ebills::ShippedWorkbooks())
            if (W.FileName == u"New Bill Template.xlsx"_s)
                kr::ebills::WriteShippedWorkbook(W, Dir.path());
        Src.XLS = std::make_unique<TkrXLSEngine>();
        kr::OpenWorkbookFile(*Src.XLS, Dir.filePath(u"New Bill Template.xlsx"_s));
        Writer.ResetToDefault();
        auto* Ref = S->PartRefs()->Append(std::make_unique<TJBillPart>(S));
        Ref->SetIsPartRef(true);
        Ref->SetPartNo(1);
        Ref->SetVatRate(Money("20"));
        Ref->SetSF(Money("50"));
    }

    void AddMember(const QString& ID, const char* Rate, const char* CounselSF)
    {
        auto* M = S->LTM()->Append(std::make_unique<TJBillLTMItem>(S));
        M->SetID(ID);
        M->SetRate(Money(Rate));
        M->SetRateFrom(u"From 01/01/2024"_s);
        M->SetCounselSF(Money(CounselSF));
    }

    TJBillSchItem* AddLine(const QString& Member)
    {
        TJBillSchItem* Line = NewLine(ewtProfit, "20");
        Line->SetPartID(u"Part 1"_s);
        Line->SetItemNo(Natural);
        Line->SetFeeEarner(Member);
        Line->SetVATRate(Money("20"));
        return Line;
    }

    double Result(int32_t Logical, int Row, int Col) const
    {
        kr::TXLValue V = Src.XLS->Workbook().Sheet(Writer.SheetNumber(Logical, false)).Value(Row, Col);
        if (V.Kind() == TXLValueKind::Formula)
            V = V.Result();
        return V.Kind() == TXLValueKind::Number ? V.Number() : 0.0;
    }

    TWriterSources Src;
    QTemporaryDir Dir;
    TJBillXMLTemplate Writer{u"New Bill (XML E Bill)"_s, u"Electronic Bill Templates"_s, QString(), false, true,
                             false, false, false, QString()};
};

// A solicitor's line (90 minutes at 200.00, the part's 50 % fee) and
// counsel's fee of 1,000.00 at the 25 % his row of the legal team gives.
TEST_F(JBNewBill, TheLinesAndTheirPartSummaryWorkOutAsTheBillFromTheWorkbooksOwnLists)
{
    AddMember(u"AB"_s, "200", "0");
    AddMember(u"CS"_s, "0", "25");
    TJBillSchItem* Work = AddLine(u"AB"_s);
    Work->SetTime(90);
    Work->SetRate(Money("200"));
    Work->SetSFPercent(Money("50"));
    Work->Calculate();
    TJBillSchItem* Counsel = AddLine(u"CS"_s);
    Counsel->SetWorkType(ewtCounselDisb);
    Counsel->SetCounsel(Money("1000"));
    Counsel->SetSFPercent(Money("25"));
    Counsel->Calculate();

    Writer.ExportLTMXLS(Doc);
    Writer.ExportFundingTableXLS(Doc);
    Writer.ExportDetailedBillXLS(Doc);
    kr::CalculateFormulas(Src.XLS->Workbook());

    // The legal team's columns as its lookups read them: the rate sixth,
    // the date it runs from seventh, counsel's fee eighth.
    EXPECT_EQ(Result(TJBTemplate::lsLegalTeam, 3, 6), 200.0);
    EXPECT_EQ(Src.XLS->Workbook().Sheet(Writer.SheetNumber(TJBTemplate::lsLegalTeam, false)).Value(4, 7).AsText(),
              u"From 01/01/2024"_s);
    EXPECT_EQ(Result(TJBTemplate::lsLegalTeam, 4, 8), 0.25);
    // Each figure worked from the case's numbers: 300.00 of profit, its
    // fee 150.00 and VAT 90.00; counsel 1,000.00, fee 250.00, VAT 250.00.
    const double WorkTotal = 300.0 + 150.0 + 0.2 * (300.0 + 150.0);
    const double CounselTotal = 1000.0 + 250.0 + 0.2 * (1000.0 + 250.0);
    EXPECT_DOUBLE_EQ(Result(TJBTemplate::lsDetailedBill, 3, 36), 300.0);
    EXPECT_DOUBLE_EQ(Result(TJBTemplate::lsDetailedBill, 3, 51), WorkTotal);
    EXPECT_DOUBLE_EQ(Result(TJBTemplate::lsDetailedBill, 4, 33), 0.25);
    EXPECT_DOUBLE_EQ(Result(TJBTemplate::lsDetailedBill, 4, 51), CounselTotal);
    // The funding row computes what the part summary reads.
    EXPECT_DOUBLE_EQ(Result(TJBTemplate::lsFundingTable, 3, 5), 300.0);
    EXPECT_DOUBLE_EQ(Result(TJBTemplate::lsFundingTable, 3, 7), 1.0);
    const int Grand = kr::ebills::InjectorSummaryFirstRow + 20;
    EXPECT_DOUBLE_EQ(Result(TJBTemplate::lsSummaryByPart, kr::ebills::InjectorSummaryFirstRow, 11),
                     WorkTotal + CounselTotal);
    EXPECT_DOUBLE_EQ(Result(TJBTemplate::lsSummaryByPart, Grand, 11), WorkTotal + CounselTotal);
}

// The summarily assessed costs' totals stand below the table's last row,
// however many items it holds, and the main summaries' Total Bill takes
// their success fees from there.
TEST_F(JBNewBill, TheAssessedCostsSuccessFeesReachEveryMainSummarysTotalBill)
{
    for (const int Items : {0, 3}) {
        SCOPED_TRACE(Items);
        SetUp();
        for (int i = 0; i < Items; ++i) {
            auto* Item = S->SAC()->Append(std::make_unique<TJBillSACItem>(S, i + 1, nullptr, dtProcSteps, S->PartRef(0)));
            Item->SetPartID(u"Part 1"_s);
            Item->SetLumpSum(Money("100"));
        }
        Writer.ExportSACXLS(Doc);
        const int Fees = 2 + std::max(Items, 2) + 2;
        const QString Link = u"='12. Summarily Assessed Costs'!O%1"_s.arg(Fees);
        for (const auto& [Logical, Col] : {std::pair{TJBTemplate::lsSummaryByPhase, 11},
                                           {TJBTemplate::lsSummaryByTask, 15},
                                           {TJBTemplate::lsSummaryByPart, 11}}) {
            const kr::TXLValue V = Src.XLS->Workbook()
                                       .Sheet(Writer.SheetNumber(Logical, false))
                                       .Value(kr::ebills::InjectorSummaryLinkRow, Col);
            EXPECT_EQ(V.Text(), Link) << Logical;
        }
        const kr::TXLValue Sum =
            Src.XLS->Workbook().Sheet(Writer.SheetNumber(TJBTemplate::lsSAC, false)).Value(Fees, 15);
        EXPECT_EQ(Sum.Text(), u"=SUM(O3:O%1)"_s.arg(Fees - 2));
    }
}

} // namespace

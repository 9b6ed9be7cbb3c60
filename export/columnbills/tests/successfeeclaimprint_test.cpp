// Every column bill prints a bill's success fees as their claim: the
// bill's total, net and VAT, and each fee line's amount, for cells of the
// fee grid where the fault showed (a fee printed at the end of the last part
// or of the bill over limited parts, a capped fee, and two parts with fees
// of their own stated as one part), whichever layout writes it.

#include "export/billmodel/tests/feeclaimcase.h"
#include "export/columnbills/tests/fullbillfixture.h"

#include <QtCore/QLocale>

#include <string>

namespace {

using namespace kr::test::columns;
using namespace kr::test::feeclaims;

const TBillKind Kinds[] = {
    {"T3ColTable", "3 Column Bill", true, {}},        {"T3ColTrad", "3 Column Traditional Bill", false, {}},
    {"T4ColTable", "4 Column IP Bill", true, {}},     {"T4ColTrad", "4 Column IP Traditional Bill", false, {}},
    {"T6ColTable", "6 Column IP-LA Bill", true, {}},  {"T6ColTrad", "6 Column IP-LA Traditional Bill", false, {}},
};

class SuccessFeeClaimPrinted : public ::testing::TestWithParam<TFeeCase>
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterBillClasses();
        RegisterExportOptionsClasses();
        RegisterBillModelClasses();
        RegisterColumnBillClasses();
        Current->NewFile();
        FillBill(*Current->Bill(), GetParam());
        Doc = dynamic_cast<TExportingBill*>(Current->Bill()->CaseDetails()->ExportingBill());
        ASSERT_NE(Doc, nullptr);
    }
    void TearDown() override { Current->SetMyFile(nullptr); }

    // The bill as the export writes it with the template: its switches set,
    // the work fed and calculated, the RTF's visible text.
    QString Written(TExportingTemplate& T)
    {
        TestRTFSource Source;
        Counter.Item = 0;
        T.SetTemplateVariables(Doc);
        Doc->Clear();
        Current->Bill()->CommitExportParts(bekBill, Doc->SplitCLSIP());
        bool NotClaimed = false;
        Current->Bill()->AddWorkToBill(NotClaimed, dtFiles);
        T.RTFExport(Doc);
        return kr::test::RTFVisibleText(Source.Rtf());
    }

    TTestKarvell Karvell;
    TestNumbers Counter;
    TExportingBill* Doc = nullptr;
};

TEST_P(SuccessFeeClaimPrinted, EveryColumnBillPrintsTheClaim)
{
    const TExpected E = Expected(GetParam());
    for (const TBillKind& Kind : Kinds) {
        auto T = MakeBill(Kind);
        ASSERT_NE(T, nullptr) << Kind.ClassName;
        const QString Text = Written(*T);
        EXPECT_EQ(Doc->Schedules()->GrandTotalIP(), E.Total()) << Kind.ClassName;
        // The summary's net and VAT columns, and the total in pounds.
        EXPECT_TRUE(Text.contains(ColumnFigure(E.Net))) << Kind.ClassName << "\n" << Text.toStdString();
        EXPECT_TRUE(Text.contains(ColumnFigure(E.Vat))) << Kind.ClassName;
        EXPECT_TRUE(Text.contains(QLocale(QLocale::English, QLocale::UnitedKingdom).toString(E.Total().ToDouble(), 'f', 2)))
            << Kind.ClassName;
        for (const auto& [Fee, Vat] : E.Lines)
            EXPECT_TRUE(Text.contains(ColumnFigure(Fee))) << Kind.ClassName << " fee " << Fee.ToFixedText(2).toStdString();
    }
}

const TFeeCase Cells[] = {
    {"EndOfBill_Last_OneRate_Capped", sflEndOfBill, TLimitCell::Last, TVatCell::One, true, false},
    {"LastPart_Earlier_OwnRate_Capped", sflLastPart, TLimitCell::Earlier, TVatCell::OwnRate, true, false},
    {"LastPart_JustAbove_OneRate", sflLastPart, TLimitCell::JustAbove, TVatCell::One, false, false},
    {"EndOfBill_NoLimit_OneRate_Merged", sflEndOfBill, TLimitCell::None, TVatCell::One, false, true},
    {"EachPart_Every_OwnRate", sflEachPart, TLimitCell::Every, TVatCell::OwnRate, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cells, SuccessFeeClaimPrinted, ::testing::ValuesIn(Cells),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace

// Every column bill prints a bill's success fees as their claim: the
// bill's total, net and VAT, and each fee line's amount, each on the line
// that states it, for cells of the fee grid where the fault showed (a fee printed at the end of the last part
// or of the bill over limited parts, a capped fee, and two parts with fees
// of their own stated as one part), whichever layout writes it.

#include "export/billmodel/tests/feeclaimcase.h"
#include "export/columnbills/tests/fullbillfixture.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <string>
#include <vector>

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

// The first line at or after From that holds Needle, -1 for none.
int LineWith(const QStringList& Lines, const QString& Needle, int From)
{
    for (int i = std::max(From, 0); i < Lines.size(); ++i)
        if (Lines[i].contains(Needle))
            return i;
    return -1;
}

TEST_P(SuccessFeeClaimPrinted, EveryColumnBillPrintsTheClaim)
{
    const TExpected E = Expected(GetParam());
    const QLocale UK(QLocale::English, QLocale::UnitedKingdom);
    const auto Pounds = [&UK](Currency C) { return UK.toString(C.ToDouble(), 'f', 2); };
    for (const TBillKind& Kind : Kinds) {
        auto T = MakeBill(Kind);
        ASSERT_NE(T, nullptr) << Kind.ClassName;
        const QString Text = Written(*T);
        SCOPED_TRACE(std::string(Kind.ClassName) + "\n" + Text.toStdString());
        EXPECT_EQ(Doc->Schedules()->GrandTotalIP(), E.Total());
        // The bill breakdown: the profit costs on their line, the VAT on the
        // line of the VAT thereon, and the total after them.
        const QStringList Lines = Text.split(u'\n');
        const int Breakdown = LineWith(Lines, QStringLiteral("Bill Breakdown"), 0);
        ASSERT_GE(Breakdown, 0);
        const int Profit = LineWith(Lines, QStringLiteral("Profit Costs"), Breakdown + 1);
        ASSERT_GE(Profit, 0);
        EXPECT_TRUE(Lines[Profit].contains(Pounds(E.Net))) << Lines[Profit].toStdString();
        const int Vat = LineWith(Lines, QStringLiteral("VAT thereon"), Profit + 1);
        ASSERT_GE(Vat, 0);
        EXPECT_TRUE(Lines[Vat].contains(Pounds(E.Vat))) << Lines[Vat].toStdString();
        EXPECT_GE(LineWith(Lines, u'\u00A3' + Pounds(E.Total()), Vat + 1), 0) << Pounds(E.Total()).toStdString();
        // Each fee line's amount on a line of its own: the lines that state
        // a success fee with an amount in the columns, each taken by one fee
        // line of the claim.
        std::vector<QString> FeeLines;
        for (const QString& Line : Lines)
            if (Line.contains(QStringLiteral("success fee"), Qt::CaseInsensitive) && Line.contains(u'\u00A0'))
                FeeLines.push_back(Line);
        EXPECT_EQ(FeeLines.size(), E.Lines.size());
        for (const auto& [Fee, LineVat] : E.Lines) {
            const auto On = std::find_if(FeeLines.begin(), FeeLines.end(),
                                         [&](const QString& Line) { return Line.contains(ColumnFigure(Fee)); });
            EXPECT_NE(On, FeeLines.end()) << "fee " << Fee.ToFixedText(2).toStdString();
            if (On != FeeLines.end())
                FeeLines.erase(On);
        }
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

// An N260A workbook through LibreOffice headless: it opens and prints, and
// recalculated on loading its total cells give the schedules' totals, the
// values the program cached in them. Run alone with `ctest -L libreoffice`.

#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/n260ab.h"
#include "forms/n260abpart.h"
#include "forms/tests/reportwritersource.h"
#include "tests/support/amounts.h"
#include "tests/support/testkarvell.h"
#include "writers/officeconverter.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kr::test::Pounds;

// Gives the number a cell shows: a formula cell's cached result, a plain cell's own value, and 0
// for anything that is not a number. A lost total or an error value therefore fails against a
// non-zero expectation, while an expected 0 would also match an empty cell.
double Shown(const kr::TWorksheet& Sheet, int Row, int Col)
{
    const kr::TXLValue V = Sheet.Value(Row, Col);
    const kr::TXLValue& S = V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
    return S.Kind() == kr::TXLValueKind::Number ? S.Number() : 0;
}

TEST(N260ABLibreOffice, TheRecalculatedTotalsAreTheSchedulesTotals)
{
    kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    Converter.SetTimeout(180000);
    TTestKarvell App;
    kr::test::TReportWriters Writers;
    TBreakdown Doc;
    TN260AB Frame{QStringLiteral("N260A"), QString(), QString(), false, true, false, false, false, QString()};
    Frame.ResetToDefault();
    Frame.SetTemplateVariables(&Doc);
    TBreakdownSchedules& S = *Doc.Schedules();
    S.SetN260ABWantProfitCommMethod(true);
    auto* Part = static_cast<TN260ABPart*>(S.Parts()->Append(std::make_unique<TN260ABPart>(&S)));
    Part->SetVatRate(Pounds(20));
    const struct
    {
        const char* Id;
        int Rate;
    } Team[] = {{"A", 250}, {"B", 180}, {"C", 125}};
    for (const auto& M : Team) {
        auto* Member = S.N260ABLTM()->Append(std::make_unique<TN260ABLTMItem>(&S));
        Member->SetID(QString::fromLatin1(M.Id));
        Member->SetName(QStringLiteral("Member ") + QString::fromLatin1(M.Id));
        Member->SetRate(Pounds(M.Rate));
    }
    const struct
    {
        const char* Id;
        const char* Activity;
        const char* Method;
        int Minutes;
    } Work[] = {{"A", "A10", "", 90}, {"B", "A10", "", 30}, {"C", "A11", "Letter", 6},
                {"A", "A11", "Telephone Call", 42}, {"B", "A12", "", 120}};
    // The ten codes give checkable totals: A10 is 90 minutes at 250 and 30 at 180, so 375 + 90 =
    // 465; with 12.50 and 175 for A11 and 360 for A12 the profit is 1012.50 over 288 minutes, or
    // 4.8 hours.
    for (const auto& W : Work) {
        TExportingList* Items = Part->Items();
        auto* L = Items->Append(std::make_unique<TN260ABSchItem>(Part, Items->Count(), Items, dtDocuments));
        L->SetFeeEarner(QString::fromLatin1(W.Id));
        L->SetActivityCode(QString::fromLatin1(W.Activity));
        L->SetCommunicationMethod(QString::fromLatin1(W.Method));
        L->SetDescription(QStringLiteral("Work of %1").arg(Items->Count()));
        // The line must carry the rate of the member it names. The sheet looks its rate up in
        // Legal_Team, so a different rate here would part the recalculated cells from the
        // schedules' totals.
        for (const auto& M : Team)
            if (QLatin1String(M.Id) == QLatin1String(W.Id))
                L->SetRate(Pounds(M.Rate));
        L->SetTime(W.Minutes);
        L->SetVATRate(Pounds(20));
    }
    // The lines were appended by hand, so the totals compared below exist only once this has run.
    S.Calculate(true, dtFiles);
    Frame.XLSExport(&Doc, false);

    const QTemporaryDir Dir;
    const QString Written = Dir.filePath(QStringLiteral("n260a.xlsx"));
    Writers.XLS.Save(Written);
    const kr::TOfficeConverter::TResult Pdf = Converter.ToPDF(Written, Dir.filePath(QStringLiteral("n260a.pdf")));
    ASSERT_TRUE(Pdf.Ok) << Pdf.Error.toStdString();

    // Set after the PDF and before the second conversion, so that the numbers read back are worked
    // out from the formulas and not merely the cached ones carried over.
    Converter.SetForceRecalculation(true);
    const QString Again = Dir.filePath(QStringLiteral("recalculated.xlsx"));
    const kr::TOfficeConverter::TResult Recalc = Converter.Convert(Written, Again, QStringLiteral("xlsx"));
    ASSERT_TRUE(Recalc.Ok) << Recalc.Error.toStdString();
    kr::TWorkbook Read;
    kr::ReadWorkbookFile(Read, Again);
    ASSERT_EQ(Read.SheetCount(), 5);
    const kr::TWorkbook& Ours = Writers.XLS.Workbook();

    // The profit costs' grand total: the row of FProfitBaseCell.
    const QString Base = Frame.ProfitBaseCell();
    // The cell name is split into its parts: "D12" gives row 12 and column 4. This holds for a
    // column of one letter.
    const int Row = Base.mid(1).toInt();
    const int BaseCol = Base.at(0).unicode() - 'A' + 1;
    // The same checks run on the workbook as built, for the cached results, and on the
    // recalculated copy, for the formulas.
    for (const kr::TWorkbook* Book : {&Ours, static_cast<const kr::TWorkbook*>(&Read)}) {
        const kr::TWorksheet& Costs = Book->Sheet(3);
        EXPECT_NEAR(Shown(Costs, Row, BaseCol), S.N260ABProfitSummaryProfit().ToDouble(), 0.005);
        EXPECT_NEAR(Shown(Costs, Row, BaseCol + 1), S.N260ABProfitSummaryVAT().ToDouble(), 0.005);
        EXPECT_NEAR(Shown(Costs, Row, BaseCol + 2), S.N260ABProfitSummaryTotalCosts().ToDouble(), 0.005);
        // Hours stand in the column before the base. Currency keeps four decimals, so the
        // tolerance is half of the last one; for money it is half a penny.
        EXPECT_NEAR(Shown(Costs, Row, BaseCol - 1), S.N260ABProfitSummaryTimeFractionalHours().ToDouble(), 0.00005);
        // The documents schedule: two items, its total row 7.
        const kr::TWorksheet& Docs = Book->Sheet(5);
        EXPECT_NEAR(Shown(Docs, 7, 5), S.N260ABDocsScheduleTimeFractionalHours().ToDouble(), 0.00005);
        EXPECT_NEAR(Shown(Docs, 7, 6), S.N260ABDocsScheduleProfit().ToDouble(), 0.005);
        EXPECT_NEAR(Shown(Docs, 4, 4), 250, 0.005) << "the rate looked up in Legal_Team";
    }
    // The three members fill rows 4 to 6, so the name must cover exactly those after the round
    // trip.
    EXPECT_EQ(Read.NameRefersTo(QStringLiteral("Legal_Team")), QStringLiteral("'Legal Team'!$A$4:$D$6"));
}

} // namespace

// The simplified budget variation's workbook recalculated by LibreOffice
// headless: the front sheet's phase, interim applications and
// contingencies rows, sub totals and grand totals are the model's figures,
// the particulars' total is the schedules' variation, the Expert Reports
// row is the phase's variation (with more and with less in the phase than
// its experts' lines), and every cached value is what LibreOffice
// computes. Run alone with `ctest -L libreoffice`.

#include "budget/export/tests/precedenttfixture.h"
#include "budget/export/tests/precedenttzfixture.h"

#include "writers/officeconverter.h"

namespace {

// Works in two passes. The first sets up each case, writes its workbook and notes the model's
// figures at once; the second, after one conversion call for the whole batch, compares
// LibreOffice's results with those notes.
TEST_F(PrecedentTZ, LibreOfficeRecalculatesTheModelsFiguresAndEveryCachedValue)
{
    kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    Converter.SetTimeout(300000);
    SimplifiedBudget();

    // Pre-action varied or not; less or more in Expert Reports than its
    // experts' lines.
    const struct
    {
        // All three amounts are set again for each case, so none carries over. Without pre-action
        // time the particulars have no pre-action row, and the rows below it move up by one.
        int PreActionMinutes, Copying, Disbursement;
    } Cases[] = {{30, 0, 0}, {0, -300, 0}, {30, 0, 1250}};
    // A snapshot of one case. It has to be taken before the next case changes the same budget,
    // because the comparison runs only after all the cases have been written.
    struct TWritten
    {
        // Each front-sheet row's variation and total after it, the phases'
        // then the interim applications' and contingencies'.
        std::vector<std::pair<Currency, Currency>> Rows;
        // Runs parallel to Rows. False marks a phase without a particulars row, whose variation
        // cell on the front sheet has no reference to check.
        std::vector<bool> Referred;
        std::array<Currency, 3> Totals;
        Currency ExpertVariation;
        int ExpertRow = 0, ParticularsTotal = 0;
    };
    std::vector<TWritten> Written;
    QStringList Inputs, Outputs;
    for (size_t i = 0; i < std::size(Cases); ++i) {
        PreAction->SetTime(Cases[i].PreActionMinutes);
        Copying->SetAmount(Currency::FromPounds(Cases[i].Copying));
        ExpertDisbursement->SetAmount(Currency::FromPounds(Cases[i].Disbursement));
        ASSERT_NE(Workbook(SimplifiedName), nullptr);
        TWritten W;
        const std::vector<TCostsBudgetPart*> P = Parts();
        // SimplifiedRows gives one entry for each entry of Parts, in the same order, so j indexes
        // both.
        const std::vector<int> Rows = SimplifiedRows();
        for (size_t j = 0; j < P.size(); ++j) {
            if (P[j]->IsContingentOrInterim())
                continue;
            W.Rows.push_back({P[j]->VariationTotal(), P[j]->AnticipatedBudget() + P[j]->VariationTotal()});
            W.Referred.push_back(Rows[j] > 0);
            if (P[j]->Phase() == 90) {
                W.ExpertVariation = P[j]->VariationTotal();
                W.ExpertRow = Rows[j];
            }
        }
        TCostsBudgetSchedules& S = Built();
        for (TBudgetPhaseType Kind : {bptInterimApp, bptContingent}) {
            W.Rows.push_back(
                {S.PhaseKindFigure(Kind, u"VariationTotal"), S.PhaseKindFigure(Kind, u"BudgetPlusVarTotal")});
            W.Referred.push_back(true);
        }
        W.Totals = {S.IncurredTotal(), S.AnticipatedBudget(), S.VariationTotal()};
        // Phase rows start at 9 and two summed rows follow them. With seven phase rows they take 9
        // to 15, the summed rows 16 and 17, and the total 18.
        W.ParticularsTotal = 9 + PhaseRows() + 2;
        Written.push_back(std::move(W));
        const QString In = Dir.filePath(Q("simplified%1.xlsx").arg(i));
        // QFile::copy does not overwrite, so a file left under this name would make the copy fail.
        QFile::remove(In);
        ASSERT_TRUE(QFile::copy(File(SimplifiedName, ".xlsx"), In));
        Inputs << In;
        Outputs << Dir.filePath(Q("recalculated%1.xlsx").arg(i));
    }

    // The comparison proves something only if LibreOffice works the formulas out itself instead of
    // passing on the values cached in the input.
    Converter.SetForceRecalculation(true);
    const kr::TOfficeConverter::TResult Result = Converter.ConvertEach(Inputs, Outputs, Q("xlsx"));
    ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();

    for (int i = 0; i < Inputs.size(); ++i) {
        const std::string At = "case " + std::to_string(i);
        TkrXLSEngine Again;
        kr::OpenWorkbookFile(Again, Outputs[i]);
        kr::TWorkbook Before;
        kr::ReadWorkbookFile(Before, Inputs[i]);
        ASSERT_EQ(Again.Workbook().SheetCount(), 2) << At;
        for (int Sheet = 1; Sheet <= 2; ++Sheet)
            for (const auto& [Cell, Value] : Before.Sheet(Sheet).Cells()) {
                if (Value.Value.Kind() != kr::TXLValueKind::Formula)
                    continue;
                const kr::TXLValue V = Again.Workbook().Sheet(Sheet).Value(Cell.first, Cell.second);
                // An error such as a broken reference is not a number, so the kind is settled
                // before Number() is read, and the message shows the error's text.
                ASSERT_EQ(V.Result().Kind(), kr::TXLValueKind::Number)
                    << At << " sheet " << Sheet << " row " << Cell.first << " col " << Cell.second << ' '
                    << V.Result().AsText().toStdString();
                EXPECT_NEAR(V.Result().Number(), Value.Value.Result().Number(), 0.001)
                    << At << " sheet " << Sheet << " row " << Cell.first << " col " << Cell.second << ' '
                    << Value.Value.Text().toStdString();
            }
        const kr::TWorksheet& Front = Again.Workbook().Sheet(1);
        const kr::TWorksheet& Particulars = Again.Workbook().Sheet(2);
        const TWritten& W = Written[size_t(i)];
        for (size_t j = 0; j < W.Rows.size(); ++j) {
            const int Row = 7 + int(j);
            if (W.Referred[j])
                ExpectNumber(Front, Row, 4, W.Rows[j].first, At);
            ExpectNumber(Front, Row, 5, W.Rows[j].second, At);
        }
        // The first row after the listed ones; sub totals and grand totals come one and two rows
        // below it. With ten rows in 7 to 16, R is 17 and the totals are in 18 and 19.
        const int R = 7 + int(W.Rows.size());
        const auto [Incurred, Estimated, Variation] = W.Totals;
        ExpectNumber(Front, R + 1, 2, Incurred, At);
        ExpectNumber(Front, R + 1, 3, Estimated, At);
        ExpectNumber(Front, R + 1, 4, Variation, At);
        ExpectNumber(Front, R + 1, 5, Estimated + Variation, At);
        ExpectNumber(Front, R + 2, 2, Incurred + Estimated, At);
        ExpectNumber(Front, R + 2, 5, Incurred + Estimated + Variation, At);
        ExpectNumber(Particulars, W.ParticularsTotal, 5, Variation, At);
        // ExpertRow stays 0 if no part has phase 90 or that phase has no particulars row, and 0 is
        // not a row that can be read.
        ASSERT_GT(W.ExpertRow, 0);
        ExpectNumber(Particulars, W.ExpertRow, 5, W.ExpertVariation, At);
    }
}

} // namespace

// The budget variation's workbook recalculated by LibreOffice headless:
// the front sheet's phase rows, sub totals and grand totals are the model's
// figures, the Expert Reports row of the particulars is the phase's
// variation (with less in the phase than the experts' lines too), every
// cached value is what LibreOffice computes, and a budget without phases
// totals its particulars as 0 with no circular reference. Run alone with
// `ctest -L libreoffice`.

#include "budget/export/tests/precedenttfixture.h"

#include "writers/officeconverter.h"

namespace {

// Exports the variation budget in several states, has LibreOffice recalculate the files in one
// batch, and compares the outcome with the model's figures and with the cached values the export
// wrote. Each state's figures are copied out of the schedules straight after its export, because
// the next state changes the same bill. The phaseless budget comes last, since deleting the phases
// cannot be undone for the other cases. Without LibreOffice the test is skipped.
TEST_F(PrecedentT, LibreOfficeRecalculatesTheModelsFiguresAndEveryCachedValue)
{
    kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    Converter.SetTimeout(300000);
    VariationBudget();
    PreAction->SetTime(30);

    // The cases: pre-action varied or not, less or more in Expert Reports
    // than its experts' lines; the last one a budget without phases.
    const struct
    {
        // Minutes of pre-action variation work, then pounds. Zero minutes leave the pre-action
        // phase without a particulars row, which moves the later rows up by one.
        int PreActionMinutes, Copying, Disbursement;
    } Cases[] = {{30, 0, 0}, {0, -300, 0}, {30, 0, 1250}};
    struct TWritten
    {
        std::unique_ptr<TkrXLSEngine> Book;
        std::vector<int> Rows;
        std::vector<std::array<Currency, 4>> Phases;
        std::array<Currency, 3> Totals;
        Currency ExpertVariation;
        int ExpertRow = 0;
    };
    std::vector<TWritten> Written;
    QStringList Inputs, Outputs;
    // Workbook() removes and rewrites the same path on each call, so every case needs its own copy
    // before the next export. QFile::copy does not overwrite, hence the removal first. The same
    // index in Inputs and Outputs must stand for the same case.
    const auto Keep = [&](int i) {
        const QString In = Dir.filePath(Q("variation%1.xlsx").arg(i));
        QFile::remove(In);
        ASSERT_TRUE(QFile::copy(File(VariationName, ".xlsx"), In));
        Inputs << In;
        Outputs << Dir.filePath(Q("recalculated%1.xlsx").arg(i));
    };
    for (size_t i = 0; i < std::size(Cases); ++i) {
        PreAction->SetTime(Cases[i].PreActionMinutes);
        Copying->SetAmount(Currency::FromPounds(Cases[i].Copying));
        ExpertDisbursement->SetAmount(Currency::FromPounds(Cases[i].Disbursement));
        TWritten W;
        W.Book = Workbook();
        ASSERT_NE(W.Book, nullptr);
        W.Rows = ParticularsRows();
        for (TCostsBudgetPart* P : Parts()) {
            // In the order of the front sheet's columns 2 to 5: incurred, estimated, variation,
            // and estimated with variation.
            W.Phases.push_back({P->IncurredTotal(), P->AnticipatedBudget(), P->VariationTotal(),
                                P->AnticipatedBudget() + P->VariationTotal()});
            if (P->Phase() == 90)
                W.ExpertVariation = P->VariationTotal();
        }
        const std::vector<TCostsBudgetPart*> P = Parts();
        // Rows and parts run in parallel, so the index of phase 90 gives its particulars row;
        // ExpertRow stays 0 if the phase is not found.
        for (size_t j = 0; j < P.size(); ++j)
            if (P[j]->Phase() == 90)
                W.ExpertRow = W.Rows[j];
        TCostsBudgetSchedules& S = Built();
        W.Totals = {S.IncurredTotal(), S.AnticipatedBudget(), S.VariationTotal()};
        Written.push_back(std::move(W));
        Keep(int(i));
    }
    TkrDataList* Phases = Cur.Bill()->CostsBudgetPhases();
    while (Phases->Count() > 0)
        Phases->Delete(0, true);
    ASSERT_NE(Workbook(), nullptr);
    ASSERT_EQ(Built().PartCount(), 0);
    Keep(int(std::size(Cases)));

    // Set before converting, so that the comparison is with freshly computed results and not with
    // cached values carried over from the input.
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
        // Every formula's cached value as recalculated, and no error.
        for (int Sheet = 1; Sheet <= 2; ++Sheet)
            for (const auto& [Cell, Value] : Before.Sheet(Sheet).Cells()) {
                if (Value.Value.Kind() != kr::TXLValueKind::Formula)
                    continue;
                const kr::TXLValue V = Again.Workbook().Sheet(Sheet).Value(Cell.first, Cell.second);
                ASSERT_EQ(V.Result().Kind(), kr::TXLValueKind::Number)
                    << At << " sheet " << Sheet << " row " << Cell.first << " col " << Cell.second << ' '
                    << V.Result().AsText().toStdString();
                EXPECT_NEAR(V.Result().Number(), Value.Value.Result().Number(), 0.001)
                    << At << " sheet " << Sheet << " row " << Cell.first << " col " << Cell.second << ' '
                    << Value.Value.Text().toStdString();
            }
        const kr::TWorksheet& Front = Again.Workbook().Sheet(1);
        const kr::TWorksheet& Particulars = Again.Workbook().Sheet(2);
        // The phaseless workbook is the last input and has no entry in Written, so this branch
        // must leave before the lookup below.
        if (i == Inputs.size() - 1) {
            // With no phase rows the total moves up to row 9, where a sum starting at row 9 would
            // take in its own cell. The cell must therefore hold a plain 0 and not a formula.
            for (int Col : {4, 6}) {
                EXPECT_EQ(Particulars.Value(9, Col).Kind(), kr::TXLValueKind::Number) << Col;
                EXPECT_EQ(Particulars.Value(9, Col).Number(), 0);
            }
            continue;
        }
        const TWritten& W = Written[size_t(i)];
        for (size_t j = 0; j < W.Phases.size(); ++j) {
            const int Row = 7 + int(j);
            // A phase without a particulars row has no link in column 4, and ExpectNumber accepts
            // only formula cells.
            if (W.Rows[j] > 0)
                ExpectNumber(Front, Row, 4, W.Phases[j][2], At);
            ExpectNumber(Front, Row, 5, W.Phases[j][3], At);
        }
        // R is the row after the last phase. With five phases it is 12, the sub totals stand in
        // row 13 and the grand totals in row 14.
        const int R = 7 + int(W.Phases.size());
        const auto [Incurred, Estimated, Variation] = W.Totals;
        ExpectNumber(Front, R + 1, 2, Incurred, At);
        ExpectNumber(Front, R + 1, 3, Estimated, At);
        ExpectNumber(Front, R + 1, 4, Variation, At);
        ExpectNumber(Front, R + 1, 5, Estimated + Variation, At);
        ExpectNumber(Front, R + 2, 2, Incurred + Estimated, At);
        ExpectNumber(Front, R + 2, 5, Incurred + Estimated + Variation, At);
        ASSERT_GT(W.ExpertRow, 0);
        ExpectNumber(Particulars, W.ExpertRow, 4, W.ExpertVariation, At);
    }
}

} // namespace

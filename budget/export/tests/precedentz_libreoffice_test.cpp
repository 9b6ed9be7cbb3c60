// The simplified costs budget through LibreOffice headless: the workbook
// recalculated (each cached value is what LibreOffice computes, each row's
// total the model's, the budget costs from an approved budget typed in) and
// the RTF document's PDF (its amounts, exclusions and assumptions, and data
// text that holds RTF's own characters printed as typed). Run alone with
// `ctest -L libreoffice`.

#include "budget/export/tests/precedentzfixture.h"

#include "writers/officeconverter.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

#include <cmath>

namespace {

// Two decimals and no thousands separator, so 250000 becomes 250000.00.
QString Money(Currency C) { return QString::number(C.ToDouble(), 'f', 2); }

// Writes one workbook for each case, converts them together and checks each result against the
// model. The phase rows are the same in every case; what varies is the approved budget and the
// budget costs worked out from it.
TEST_F(PrecedentZ, LibreOfficeRecalculatesTheWorkbookToTheModelsFigures)
{
    kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    Converter.SetTimeout(300000);
    TNotesOn Notes;
    FullBudget();
    ASSERT_NE(Book(), nullptr);
    const int n = int(PhaseRows().size());
    // Row of the approved budget in column 8. With ten phases, they take rows 8 to 17, interim
    // applications and contingencies 19 and 20, the grand total 22, the approved budget 24, and
    // the costs and final sum 25 and 26.
    const int Approved = 14 + n;

    // The written workbook, then copies with an approved budget typed in
    // or the cell emptied (a negative Approved); last the budget that
    // includes its own costs.
    struct TCase
    {
        double Approved;
        // The budget costs expected once recalculated. For the case with Include set this is not
        // used, and the model's own figure takes its place.
        double Costs;
        bool Include = false;
    };
    // The two typed budgets show that the costs are not one flat rate: ten times the budget gives
    // 15000, not 20000. The case with Include must stay last, because the figures read after the
    // loop depend on it.
    const TCase Cases[] = {{0, 0}, {50000, 2000}, {500000, 15000}, {-1, 0}, {0, 0, true}};
    QStringList Inputs, Outputs;
    std::vector<std::unique_ptr<kr::TWorkbook>> Written;
    Currency Included;
    for (size_t i = 0; i < std::size(Cases); ++i) {
        Budget().SetIncludeBudgetPercentageCosts(Cases[i].Include);
        ASSERT_NE(Book(), nullptr);
        auto W = std::make_unique<kr::TWorkbook>();
        kr::ReadWorkbookFile(*W, File(".xlsx"));
        // Zero leaves the cell as exported. Once a value is typed in or removed, the cached
        // results that depend on it are out of date, which is why cached values are compared only
        // for the first and last cases.
        if (Cases[i].Approved != 0)
            W->Sheet(1).SetValue(Approved, 8,
                                 Cases[i].Approved > 0 ? kr::TXLValue(Cases[i].Approved) : kr::TXLValue());
        Inputs << Dir.filePath(Q("case%1.xlsx").arg(i));
        Outputs << Dir.filePath(Q("recalc%1.xlsx").arg(i));
        W->SaveXLSX(Inputs.back());
        // Kept so that the formulas and cached values as written can be compared after the
        // conversion.
        Written.push_back(std::move(W));
        // Overwritten on every pass, so after the loop it holds the figure for the last case, the
        // one that includes its own costs.
        Included = Schedules().BudgetCosts() + Schedules().BudgetProcedureCosts();
    }
    Converter.SetForceRecalculation(true);
    const kr::TOfficeConverter::TResult R = Converter.ConvertEach(Inputs, Outputs, Q("xlsx"));
    ASSERT_TRUE(R.Ok) << R.Error.toStdString();

    // The model still has the last case's setting here, yet its figures are compared with every
    // case, so the phase, summed and grand totals must not change with that setting.
    TCostsBudgetSchedules& S = Schedules();
    const std::vector<TCostsBudgetPart*> Phases = PhaseRows();
    for (size_t i = 0; i < std::size(Cases); ++i) {
        const std::string At = "case " + std::to_string(i);
        kr::TWorkbook Again;
        kr::ReadWorkbookFile(Again, Outputs[int(i)]);
        ASSERT_EQ(Again.SheetCount(), 2) << At;
        const kr::TWorksheet& Sheet = Again.Sheet(1);
        // The unchanged workbook: every cached value is LibreOffice's.
        if (i == 0 || Cases[i].Include)
            for (const auto& [Cell, Value] : Written[i]->Sheet(1).Cells())
                if (Value.Value.Kind() == kr::TXLValueKind::Formula)
                    EXPECT_NEAR(Value.Value.Result().Number(), Shown(Sheet, Cell.first, Cell.second), 1e-6)
                        << At << " row " << Cell.first << " col " << Cell.second << ' '
                        << Value.Value.Text().toStdString();
        for (int p = 0; p < n; ++p)
            EXPECT_NEAR(Shown(Sheet, 8 + p, 8), Phases[size_t(p)]->NetTotal().ToDouble(), 0.005) << At << ' ' << p;
        EXPECT_NEAR(Shown(Sheet, 9 + n, 8), S.InterimAppFigure(u"Total").ToDouble(), 0.005) << At;
        EXPECT_NEAR(Shown(Sheet, 10 + n, 8), S.ContingencyFigure(u"Total").ToDouble(), 0.005) << At;
        // In the order of columns 2 to 8, which the loop below relies on.
        const Currency Grand[] = {S.IncurredCounsel(),   S.IncurredNonCounselDisbs(),   S.IncurredProfit(),
                                  S.AnticipatedCounsel(), S.AnticipatedNonCounselDisbs(), S.AnticipatedProfit(),
                                  S.NetTotal()};
        for (int k = 0; k < 7; ++k)
            EXPECT_NEAR(Shown(Sheet, 12 + n, 2 + k), Grand[k].ToDouble(), 0.005) << At << ' ' << k;
        const double Costs = Cases[i].Include ? Included.ToDouble() : Cases[i].Costs;
        EXPECT_NEAR(Shown(Sheet, Approved + 1, 8), Costs, 0.005) << At;
        // A negative Approved stands for an emptied cell and counts as zero. For the second case
        // the sum is 50000 + 2000 = 52000.
        EXPECT_NEAR(Shown(Sheet, Approved + 2, 8), std::max(0.0, Cases[i].Approved) + Costs, 0.005) << At;
    }
}

// Writes the RTF, has LibreOffice print it to PDF and reads the text back with pdftotext, so it
// checks what a reader of the printed page would see.
TEST_F(PrecedentZ, ThePrintedBudgetShowsTheAmountsAndTheTextsAsTyped)
{
    kr::TOfficeConverter Converter;
    const QString PdfToText = QStandardPaths::findExecutable(Q("pdftotext"));
    if (!Converter.IsAvailable() || PdfToText.isEmpty())
        GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
    Converter.SetTimeout(300000);
    TNotesOn Notes;
    FullBudget();
    AddParty("{\\b Hill}", cptReceiving);
    AddParty("Quay", cptPaying);
    Budget().SetOtherExclusion(Q("wasted costs {if any}"));
    ASSERT_FALSE(Rtf().isEmpty());
    const kr::TOfficeConverter::TResult Pdf = Converter.ToPDF(File(".rtf"), File(".pdf"));
    ASSERT_TRUE(Pdf.Ok) << Pdf.Error.toStdString();
    QProcess Text;
    // The layout option keeps the cells of a table row on one line, which the line checks need,
    // and the final dash sends the text to standard output.
    Text.start(PdfToText, {Q("-layout"), File(".pdf"), Q("-")});
    ASSERT_TRUE(Text.waitForFinished(60000));
    const QString Printed = QString::fromUtf8(Text.readAllStandardOutput());
    // Runs of spaces and line breaks become single spaces, so a sentence that wraps on the page
    // can still be found. Checks that depend on lines use Printed instead.
    const QString Flat = Printed.simplified();

    TCostsBudgetSchedules& S = Schedules();
    const auto Line = [&](const QString& Start) {
        for (const QString& L : Printed.split(u'\n'))
            if (L.trimmed().startsWith(Start))
                return L.simplified();
        // An empty string for a missing row makes the comparison fail instead of passing by
        // chance.
        return QString();
    };
    // The aggregate rows and the grand total, as the amount format gives
    // them (nothing for zero).
    const auto Amounts = [](const QList<Currency>& Figures) {
        QStringList Out;
        // A zero prints as an empty cell and leaves no text behind. Figures of 100, 0 and 25.5
        // give 100.00 25.50.
        for (Currency C : Figures)
            if (C != Currency())
                Out << Money(C);
        return Out.join(u' ');
    };
    const auto Kind = [&](TBudgetPhaseType K) {
        QList<Currency> Out;
        for (const char16_t* F : Figures)
            Out << S.PhaseKindFigure(K, F);
        return Out << S.PhaseKindFigure(K, u"Total");
    };
    EXPECT_EQ(Line(Q("Interim Applications")), Q("Interim Applications ") + Amounts(Kind(bptInterimApp)));
    EXPECT_EQ(Line(Q("Contingencies")), Q("Contingencies ") + Amounts(Kind(bptContingent)));
    EXPECT_TRUE(Flat.contains(Amounts({S.IncurredCounsel(), S.IncurredNonCounselDisbs(), S.IncurredProfit(),
                                       S.AnticipatedCounsel(), S.AnticipatedNonCounselDisbs(), S.AnticipatedProfit(),
                                       S.NetTotal()})))
        << Printed.toStdString();
    EXPECT_TRUE(Flat.contains(Q("250000.00"))) << Printed.toStdString();
    EXPECT_TRUE(Flat.contains(Q("costs of any appeals, costs of enforcing any judgment and wasted costs {if any}.")))
        << Printed.toStdString();
    EXPECT_TRUE(Flat.contains(Q("{\\b Hill}"))) << Printed.toStdString();
    EXPECT_TRUE(Flat.contains(Q("One amendment {by consent}"))) << Printed.toStdString();
    EXPECT_TRUE(Flat.contains(Q("Partner £250; counsel £300"))) << Printed.toStdString();
    // "A", a blank line, "B".
    const QStringList Lines = Printed.split(u'\n');
    qsizetype At = -1;
    // The explanation's first line is at the end of its row, which tells that row from the one
    // ending in amounts. If several match, the last is kept; if none does, At stays -1 and the
    // check below fails.
    for (qsizetype i = 0; i < Lines.size(); ++i)
        if (Lines[i].trimmed().startsWith(Q("Interim Applications")) && Lines[i].trimmed().endsWith(Q("A")))
            At = i;
    ASSERT_GE(At, 0) << Printed.toStdString();
    EXPECT_TRUE(Lines.value(At + 1).trimmed().isEmpty());
    EXPECT_EQ(Lines.value(At + 2).trimmed(), Q("B"));
}

} // namespace

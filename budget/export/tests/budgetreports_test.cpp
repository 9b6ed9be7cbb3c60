// The budget-against-costs report and the budget comparison as the run
// writes them: the RTF read back cell by cell with its figures against the
// built budget, the comparison's workbook read back with its formulas and
// their cached values against the model's totals lines.

#include "budget/export/tests/budgetreportsfixture.h"
#include "budget/cbcomparisontemplate.h"
#include "core/bill/cbcalc.h"
#include "writers/tests/rtfreader.h"

#include <algorithm>

using kr::test::TRTFRow;

// The six-cell rows are checked twice: by position against the schedule parts the export left
// behind, row i + 1 for part i, then by name against the bill's own phases. The two checks read
// different objects, so a figure must agree with both.
TEST_F(BudgetReports, TheReportHasARowPerPhaseWithTheModelsFiguresAndTheUnassignedPhaseInItalics)
{
    SomeWork();
    const QList<TRTFRow> All = Rows("Costs Budget Report");
    ASSERT_FALSE(All.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
    EXPECT_TRUE(Budget().WantAllPhases());
    QList<TRTFRow> Table;
    for (const TRTFRow& R : All) {
        EXPECT_EQ(R.Left, 500);
        // Six cells mark a table row. Any other row must be one cell out to the table's right
        // edge, so a wrongly split row fails here instead of shifting the indexes used below.
        if (R.Cells.size() == 6)
            Table << R;
        else
            EXPECT_EQ(R.Edges(), QList<int>{15800});
    }
    TCostsBudgetSchedules& S = Built();
    // Two more rows than parts: the column headings first and the total last. The loop below
    // indexes Table[i + 1], so a wrong count has to stop the test here.
    ASSERT_EQ(Table.size(), S.PartCount() + 2);
    // The description ends at 8800 and five columns of 1400 follow: 8800 + 5 * 1400 = 15800, the
    // edge the full-width rows share.
    EXPECT_EQ(Table[0].Edges(), (QList<int>{8800, 10200, 11600, 13000, 14400, 15800}));
    EXPECT_EQ(Table[0].Texts(), (QStringList{Q("Description"), Q("Pre-Budget"), Q("Budgeted"), Q("Budget"),
                                             Q("Percentage"), Q("Total Costs")}));
    for (const kr::test::TRTFCell& C : Table[0].Cells)
        EXPECT_TRUE(C.Left.On && C.Right.On && C.Top.On && C.Bottom.On && C.Top.Width == 15);
    // These record that both kinds of part were met. Without them the loop would also pass if no
    // part were left out of the totals or none showed a percentage.
    bool SawUnassigned = false, SawBudget = false;
    for (int i = 0; i < S.PartCount(); ++i) {
        auto* Part = static_cast<TCostsBudgetPart*>(S.Part(i));
        const TRTFRow& R = Table[i + 1];
        const bool In = Part->IncludeInTotals();
        const QString Name = In ? Part->Description() : Part->Description() + Q(" (not included in totals)");
        EXPECT_EQ(R.Texts(), (QStringList{Name, Money(Part->IncurredTotal()), Money(Part->AnticipatedTotal()),
                                          Money(Part->Budget()), In ? Part->PercentageStr() : QString(),
                                          Money(Part->NetTotal())}))
            << i;
        EXPECT_EQ(R.Cells[0].RunWith(Part->Description())->Italic, !In);
        // Money gives an empty string for zero, so a zero figure has no printed run whose style
        // could be looked up.
        if (Part->IncurredTotal() != Currency())
            EXPECT_EQ(R.Cells[1].RunWith(Money(Part->IncurredTotal()))->Italic, !In);
        if (!In) {
            SawUnassigned = true;
            EXPECT_EQ(Part->Phase(), 0);
            EXPECT_NE(Part->NetTotal(), Currency()) << "the unassigned work is there";
        }
        if (In && !Part->PercentageStr().isEmpty())
            SawBudget = true;
    }
    EXPECT_TRUE(SawUnassigned);
    EXPECT_TRUE(SawBudget);
    // The name with braces and a backslash prints as typed.
    EXPECT_TRUE(std::any_of(Table.begin(), Table.end(),
                            [](const TRTFRow& R) { return R.Texts().value(0) == Q("Costs {A} \\ B"); }));
    // The same figures as the totals engine gives each phase of the bill.
    kr::RecalculateBudget(*Cur.Bill());
    // The phases' figures are read after RecalculateBudget has run over the bill; the report
    // itself was written before that call.
    TkrDataList* Phases = Cur.Bill()->CostsBudgetPhases();
    int Checked = 0;
    for (int i = 0; i < Phases->Count(); ++i) {
        auto* Phase = static_cast<TCostsBudgetPhase*>(Phases->GetItem(i));
        const QString Name =
            Phase->Exportable() ? Phase->PhaseName() : Phase->PhaseName() + Q(" (not included in totals)");
        // Rows are found by name, so the phase list need not be in the order of the table. The
        // name carries the same suffix as the printed row when the phase is not exportable.
        const auto Row = std::find_if(Table.begin(), Table.end(),
                                      [&](const TRTFRow& R) { return R.Texts().value(0) == Name; });
        ASSERT_NE(Row, Table.end()) << Name.toStdString();
        EXPECT_EQ(Row->Texts()[1], Money(Phase->Incurred())) << Name.toStdString();
        EXPECT_EQ(Row->Texts()[2], Money(Phase->Anticipated())) << Name.toStdString();
        EXPECT_EQ(Row->Texts()[3], Money(Phase->Budget())) << Name.toStdString();
        ++Checked;
    }
    EXPECT_EQ(Checked, Phases->Count());
    const TRTFRow& Total = Table.back();
    EXPECT_EQ(Total.Texts(), (QStringList{Q("Total"), Money(S.IncurredTotal()), Money(S.AnticipatedTotal()),
                                          Money(S.BudgetTotal()), S.PercentageStr(), Money(S.NetTotal())}));
    EXPECT_TRUE(Total.Cells[5].RunWith(Money(S.NetTotal()))->Bold);
    EXPECT_EQ(Total.Cells[0].Paras[0].Align, 'r');
}

// The comparison runs first in the same run and must write no totals file, while the report after
// it must still write one. In the other order the test would not show whether the option outlives
// the comparison.
TEST_F(BudgetReports, TheReportWritesTheTotalsFileAfterADocumentThatSwitchedItOff)
{
    SomeWork();
    AddOpponent(Q("Quay plc"), 1);
    Engine.WizardOptions().SetXMLTotals(true);
    QStringList Run{Q("Costs Budget Comparison"), Q("Costs Budget Report")};
    ASSERT_TRUE(Engine.DoExportTemplates(Run, edCostsBudget, false, ptNone))
        << Prompts.Messages.join(u'|').toStdString();
    EXPECT_FALSE(QFile::exists(File("Costs Budget Comparison", " Totals.xml")));
    QFile Totals(File("Costs Budget Report", " Totals.xml"));
    ASSERT_TRUE(Totals.open(QIODevice::ReadOnly));
    const QString Xml = QString::fromUtf8(Totals.readAll());
    EXPECT_TRUE(Xml.contains(Q("<NetTotal>%1</NetTotal>").arg(QString::number(Built().NetTotal().ToDouble(), 'f', 2))))
        << Xml.left(600).toStdString();
    EXPECT_TRUE(ValidateXMLFile(Q("budgettotals.xsd"), Totals.fileName(), QString(), Q(KR_BUDGET_SCHEMA_FOLDER)));

    // Totals that cannot be checked against their schema are not saved.
    Totals.close();
    // The first run's file goes, so a file found afterwards can only come from the second run. The
    // installer returns the schema's path and puts a copy there if needed, which gives the next
    // line something to remove.
    ASSERT_TRUE(Totals.remove());
    ASSERT_TRUE(QFile::remove(InstallBudgetTotalsSchema()));
    QStringList Report{Q("Costs Budget Report")};
    Engine.DoExportTemplates(Report, edCostsBudget, false, ptNone);
    EXPECT_FALSE(Totals.exists());
    EXPECT_TRUE(Prompts.Messages.join(u'|').contains(Q("do not match their schema")))
        << Prompts.Messages.join(u'|').toStdString();
    // The schema folder is shared with other test programs, so the copy is put back.
    InstallBudgetTotalsSchema();
}

TEST_F(BudgetReports, TheComparisonSetsEachOpponentBesideTheOwnBudgetInBothLayouts)
{
    SomeWork();
    // Unescaped, this name would be a valid RTF group and print as a bold X. The scales 1 and 2
    // keep the opponents apart: incurred profit in phase 30 is 130 for the first and 230 for the
    // second.
    AddOpponent(Q("{\\b X}"), 1);
    AddOpponent(Q("Smith* \"Ltd\""), 2);
    for (bool Counsel : {false, true}) {
        Budget().SetComparisonShowCounselSeparately(Counsel);
        QString Rtf;
        const QList<TRTFRow> All = Rows("Costs Budget Comparison", &Rtf);
        ASSERT_FALSE(All.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
        // Three label columns, then the figures in the order of ModelFigures: seven with counsel
        // shown apart, five without. Rows are chosen by exact edges, so a heading row with joined
        // cells is not counted.
        const QList<int> Edges = Counsel
            ? QList<int>{2767, 5046, 8482, 9526, 10570, 11614, 12658, 13702, 14746, 15850}
            : QList<int>{3180, 5800, 9760, 10950, 12150, 13350, 14550, 15850};
        QList<TRTFRow> Table;
        for (const TRTFRow& R : All)
            if (R.Edges() == Edges)
                Table << R;
        TCostsBudgetSchedules& S = Built();
        // The second heading row, a row per party per phase, a total row
        // per party.
        ASSERT_EQ(Table.size(), 1 + 3 * S.PartCount() + 3) << Counsel;
        EXPECT_EQ(Table[0].Texts().count(Q("Counsel (£)")), Counsel ? 2 : 0);
        EXPECT_EQ(Table[0].Texts().count(Q("Disbs (£)")), Counsel ? 0 : 2);
        const auto Figures = [&](auto* X) {
            QStringList Out;
            for (Currency C : ModelFigures(*X, Counsel))
                Out << Money(C);
            return Out;
        };
        const QList<TColor> Colours{Rgb(217, 255, 217), Rgb(255, 255, 217), Rgb(217, 217, 255)};
        // A cell holds an index into the document's colour table, not the colour itself, so the
        // table is looked up for each comparison.
        const auto ColourOf = [&](const kr::test::TRTFCell& C) {
            return kr::test::RTFStructure(Rtf).Colours.value(C.Shading);
        };
        for (int i = 0; i < S.PartCount(); ++i) {
            auto* Part = static_cast<TCostsBudgetPart*>(S.Part(i));
            ASSERT_EQ(Part->OpponentBudgets()->Count(), 2);
            for (int k = 0; k < 3; ++k) {
                // One heading row, then three rows a part: part 2's first opponent (i = 2, k = 1)
                // is at 1 + 6 + 1 = 8.
                const TRTFRow& R = Table[1 + 3 * i + k];
                EXPECT_EQ(R.Cells[0].VMerge, k == 0 ? 'f' : 'm') << i << k;
                // The party cell has a line above the first row and below the third alone, so a
                // phase's three rows read as one block.
                EXPECT_EQ(R.Cells[1].Bottom.On, k == 2) << i << k;
                EXPECT_EQ(R.Cells[1].Top.On, k == 0) << i << k;
                EXPECT_EQ(ColourOf(R.Cells[1]), int(Colours[k])) << i << k;
                const QStringList Texts = R.Texts();
                if (k == 0) {
                    EXPECT_EQ(Texts.mid(3), Figures(Part)) << i;
                    continue;
                }
                auto* L = static_cast<TCostsBudgetOpponentBudget*>(Part->OpponentBudgets()->GetItem(k - 1));
                EXPECT_EQ(Texts[1], L->Description());
                EXPECT_EQ(Texts.mid(3), Figures(L)) << i << k;
            }
        }
        const int First = 1 + 3 * S.PartCount();
        EXPECT_EQ(Table[First].Texts()[0], Q("TOTAL"));
        EXPECT_EQ(Table[First].Texts().mid(3), Figures(&S));
        for (int j = 0; j < 2; ++j) {
            auto* L = static_cast<TCostsBudgetOpponentBudget*>(S.OpponentBudgetTotals()->GetItem(j));
            EXPECT_EQ(Table[First + 1 + j].Texts()[1], L->Description());
            EXPECT_EQ(Table[First + 1 + j].Texts().mid(3), Figures(L));
            EXPECT_EQ(Table[First + 1 + j].Cells[0].VMerge, 'm');
        }
        EXPECT_TRUE(Table.back().Cells[2].Bottom.On);
    }
}

TEST_F(BudgetReports, TheComparisonWorkbookAddsEachPartysRowsExactlyWithTheModelsTotalsCached)
{
    SomeWork();
    // In a SUMIF criterion the star would be a wildcard and "<5" a comparison, so both names would
    // add up the wrong rows. The quotes also have to be doubled inside a formula's text.
    AddOpponent(Q("Smith* \"Ltd\""), 1);
    AddOpponent(Q("<5"), 2);
    for (bool Counsel : {true, false}) {
        Budget().SetComparisonShowCounselSeparately(Counsel);
        std::unique_ptr<TkrXLSEngine> Book = Workbook();
        ASSERT_NE(Book, nullptr) << Prompts.Messages.join(u'|').toStdString();
        ASSERT_EQ(Book->Workbook().SheetCount(), 1);
        const kr::TWorksheet& Sheet = Book->Workbook().Sheet(1);
        TCostsBudgetSchedules& S = Built();
        const int Columns = Counsel ? 6 : 4, T = 4 + Columns;
        const int Last = 6 + 3 * S.PartCount(), Own = Last + 1;
        EXPECT_EQ(Sheet.Value(5, T).AsText(), Q("Total (£)"));
        EXPECT_EQ(Sheet.Value(Own, 1).AsText(), Q("TOTAL"));
        EXPECT_EQ(Sheet.Value(Own + 3, 1).AsText().isEmpty(), false) << "the produced-by line";
        const auto Model = [&](auto* X) { return ModelFigures(*X, Counsel); };
        for (int j = -1; j < 2; ++j) {
            const int Row = Own + 1 + j;
            std::vector<Currency> Expected;
            if (j < 0)
                Expected = Model(&S);
            else
                Expected = Model(static_cast<TCostsBudgetOpponentBudget*>(S.OpponentBudgetTotals()->GetItem(j)));
            const QString Party = Sheet.Value(Row, 2).AsText();
            // The figures of the party's phase rows, added as the formula
            // should.
            for (int k = 0; k <= Columns; ++k) {
                const kr::TXLValue V = Sheet.Value(Row, 4 + k);
                ASSERT_EQ(V.Kind(), kr::TXLValueKind::Formula) << Row << ':' << k;
                EXPECT_DOUBLE_EQ(V.Result().Number(), Expected[size_t(k)].ToDouble()) << Party.toStdString() << k;
                if (k == Columns) {
                    // The last column adds across its own row, =SUM(D40:I40) for row 40 with
                    // counsel, so the checks on matching party names below do not apply to it.
                    EXPECT_EQ(V.Text(), Q("=SUM(D%1:%2%1)").arg(QString::number(Row), Counsel ? Q("I") : Q("G")));
                    continue;
                }
                EXPECT_FALSE(V.Text().contains(Q("SUMIF"))) << V.Text().toStdString();
                EXPECT_TRUE(V.Text().contains(Q("EXACT($B$7:$B$%1,%2)")
                                                .arg(QString::number(Last),
                                                     TCostsBudgetComparisonTemplate::FormulaText(Party))))
                    << V.Text().toStdString();
                // The cached result may be right while the rows are not, so the phase rows are
                // added here too, matched by exact name. The small tolerance allows for adding
                // doubles.
                double Sum = 0;
                for (int r = 7; r <= Last; ++r)
                    if (Sheet.Value(r, 2).AsText() == Party)
                        Sum += Sheet.Value(r, 4 + k).Number();
                EXPECT_NEAR(Sum, Expected[size_t(k)].ToDouble(), 0.001) << Party.toStdString() << k;
            }
        }
        // Column A of each phase is merged over its three rows.
        EXPECT_TRUE(Sheet.Merges().contains(kr::TXLRange{7, 1, 9, 1}));
        EXPECT_TRUE(Sheet.Merges().contains(kr::TXLRange{Own, 1, Own + 2, 1}));
        EXPECT_EQ(Sheet.PageSetup().ColumnBreaks, QList<int>{9});
        EXPECT_TRUE(Sheet.PageSetup().FitToPage);
        EXPECT_TRUE(Sheet.PageSetup().Landscape);
    }
    EXPECT_EQ(TCostsBudgetComparisonTemplate::FormulaText(Q("Smith* \"Ltd\"")), Q("\"Smith* \"\"Ltd\"\"\""));
}

// The colours go round in six, with the own budget at -1 taking the first: index 5 is green again
// and index 6 repeats index 0.
TEST(BudgetComparison, PartyColoursRepeatEverySixthPartyAndTheOwnBudgetIsGreen)
{
    const QList<std::pair<int, TColor>> Cases{{-1, Rgb(217, 255, 217)}, {0, Rgb(255, 255, 217)},
                                              {1, Rgb(217, 217, 255)},  {4, Rgb(255, 217, 255)},
                                              {5, Rgb(217, 255, 217)},  {6, Rgb(255, 255, 217)}};
    for (const auto& [Index, Colour] : Cases)
        EXPECT_EQ(TCostsBudgetComparisonTemplate::PartyColour(Index), Colour) << Index;
}

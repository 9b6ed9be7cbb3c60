// The formula calculator over a small workbook of the shape the e-bills
// use: a table with calculated columns that look up a list through a
// workbook name, a summary sheet of conditional sums, and formulas the
// calculator does not know, which keep the value they were given.
#include "writers/formulacalc.h"
#include "writers/workbook.h"

#include <gtest/gtest.h>

using kr::TXLValue;
using kr::TXLValueKind;

namespace {

// Builds a fresh two-sheet workbook for each test: Detail holds a table with calculated columns,
// Lists the codes they look up. Its formulas start with the cached value 0, so a non-zero result
// shows that the calculation ran.
class FormulaCalc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Book.NewFile(2);
        Book.Sheet(1).SetName(QStringLiteral("Detail"));
        Book.Sheet(2).SetName(QStringLiteral("Lists"));
        kr::TWorksheet& Lists = Book.Sheet(2);
        const char* Codes[] = {"L100", "L200", "L300"};
        const char* Names[] = {"Planning", "Disclosure", ""};
        for (int i = 0; i < 3; ++i) {
            Lists.SetValue(2 + i, 1, QString::fromLatin1(Codes[i]));
            // The cell for L300 is left unset rather than given an empty text; the look-up of its
            // name is expected to give the number 0.
            if (*Names[i])
                Lists.SetValue(2 + i, 2, QString::fromLatin1(Names[i]));
            Lists.SetValue(2 + i, 3, 0.25 * (i + 1));
        }
        // Covers the three data rows and all three columns, so look-ups take the name from column
        // 2 and the share (0.25, 0.5, 0.75) from column 3.
        Book.DefineName(QStringLiteral("tasklist"), QStringLiteral("Lists!$A$2:$C$4"));
        // Detail: Part, Task, Hours, Rate, then calculated columns.
        kr::TWorksheet& d = Book.Sheet(1);
        const char* Heads[] = {"Part ID", "Task Code", "Hours", "Rate", "Task", "Amount", "Share"};
        for (int c = 0; c < 7; ++c)
            d.SetValue(1, c + 1, QString::fromLatin1(Heads[c]));
        kr::TXLTable t;
        t.Name = QStringLiteral("BillDetail_List");
        // First row, first column, last row, last column: headings in row 1, data in rows 2 to 4,
        // the total in row 5.
        t.Range = {1, 1, 5, 7};
        t.TotalRow = true;
        const struct
        {
            const char* Part;
            const char* Task;
            double Hours, Rate;
        } Rows[] = {{"1", "L100", 1.5, 200}, {"2", "L300", 2, 150}, {"1", "X", 0.1, 100}};
        for (int r = 0; r < 3; ++r) {
            d.SetValue(2 + r, 1, QString::fromLatin1(Rows[r].Part));
            d.SetValue(2 + r, 2, QString::fromLatin1(Rows[r].Task));
            d.SetValue(2 + r, 3, Rows[r].Hours);
            d.SetValue(2 + r, 4, Rows[r].Rate);
            // The three formulas name their own row in different ways: [#This Row], the @ form,
            // and a bare column such as BillDetail_List[Rate], which must yield the one cell on
            // the formula's row. Code X is not in the list, so its look-ups fail and the fallbacks
            // show.
            Formula(d, 2 + r, 5, "=IFERROR(VLOOKUP(BillDetail_List[[#This Row],[Task Code]],tasklist,2,FALSE), \" \")");
            Formula(d, 2 + r, 6, "=ROUND([@Hours]*BillDetail_List[Rate],2)");
            Formula(d, 2 + r, 7, "=IF(ISNA(VLOOKUP(BillDetail_List[Task Code],tasklist,3,FALSE)),0,"
                                 "VLOOKUP(BillDetail_List[Task Code],tasklist,3,FALSE))");
        }
        // [Amount] has no table name and refers to the table around the cell. As row 5 is the
        // total row, the sum covers F2:F4 and does not include itself.
        Formula(d, 5, 6, "=SUBTOTAL(109,[Amount])");
        d.Tables().append(t);
    }
    // Cached is the result the cell carries until a calculation replaces it.
    static void Formula(kr::TWorksheet& s, int Row, int Col, const char* Text, const TXLValue& Cached = 0.0)
    {
        s.SetValue(Row, Col, TXLValue::Formula(QString::fromLatin1(Text), Cached));
    }
    TXLValue Result(int Sheet, int Row, int Col) const { return Book.Sheet(Sheet).Value(Row, Col).Result(); }

    kr::TWorkbook Book;
};

TEST_F(FormulaCalc, TableColumnsLookUpTheListsAndTotal)
{
    // The return value counts the formulas that could not be calculated; the next test expects 1
    // for its one unknown function.
    EXPECT_EQ(kr::CalculateFormulas(Book), 0);
    // The task's name; a code the list lacks gives the fallback text, a
    // name left empty in the list gives 0, as a recalculation shows it.
    EXPECT_EQ(Result(1, 2, 5).Text(), QStringLiteral("Planning"));
    EXPECT_EQ(Result(1, 4, 5).Text(), QStringLiteral(" "));
    EXPECT_EQ(Result(1, 3, 5).Kind(), TXLValueKind::Number);
    EXPECT_EQ(Result(1, 3, 5).Number(), 0);
    // 1.5 hours at 200 give 300, 0.1 at 100 give 10, and with the 300 of row 3 the total is 610.
    EXPECT_DOUBLE_EQ(Result(1, 2, 6).Number(), 300);
    EXPECT_DOUBLE_EQ(Result(1, 4, 6).Number(), 10);
    EXPECT_DOUBLE_EQ(Result(1, 5, 6).Number(), 610);
    EXPECT_DOUBLE_EQ(Result(1, 3, 7).Number(), 0.75);
    EXPECT_DOUBLE_EQ(Result(1, 4, 7).Number(), 0);
}

TEST_F(FormulaCalc, FormulasGiveWhatASpreadsheetGives)
{
    kr::TWorksheet& Lists = Book.Sheet(2);
    // Some cases pin finer rules. INDEX at 4 fails because the column has three data rows without
    // the total. "a"="A" ignores case, while EXACT does not. The minus binds before the power, so
    // 10%*-2^2 is 0.4. ROUND(2.675,2) gives 2.68 although the binary value lies slightly lower. A
    // quoted "#N/A" is text, not an error, and an empty cell reads as 0.
    const struct
    {
        const char* Formula;
        TXLValue Expected;
    } Cases[] = {
        {"=SUMIF(BillDetail_List[Part ID],\"1\",BillDetail_List[Amount])", 310.0},
        {"=SUMIFS(Detail!$F$2:$F$4,Detail!$A$2:$A$4,\"2\",Detail!$B$2:$B$4,\"L3*\")", 300.0},
        {"=COUNTIF(Detail!C2:C4,\">1\")", 2.0},
        {"=SUMPRODUCT(EXACT(Detail!$B$2:$B$4,\"L100\")*Detail!F2:F4)", 300.0},
        {"=IFERROR(INDEX(BillDetail_List[Part ID],3),\"\")", "1"},
        {"=IFERROR(INDEX(BillDetail_List[Part ID],4),\"\")", ""},
        {"=VLOOKUP(\"L200\",'Lists'!A2:C4,3)", 0.5},
        {"=VLOOKUP(\"L999\",tasklist,2,FALSE)", TXLValue::Error(QStringLiteral("#N/A"))},
        {"=\"Total: \"&SUM(Detail!F2:F4)&\" (\"&TEXT(1,\"0\")&\")\"", 7.0}, // TEXT is not known
        {"=ROUND(2.675,2)+ROUNDDOWN(-1.29,1)+ROUNDUP(0.001,2)", 2.68 - 1.2 + 0.01},
        {"=AND(1<2,\"a\"=\"A\",NOT(FALSE))", TXLValue::Boolean(true)},
        {"=10%*-2^2+MAX(Detail!C:C)-MIN(Detail!C2:C4)/0.1", 0.4 + 2 - 1},
        {"=1/0", TXLValue::Error(QStringLiteral("#DIV/0!"))},
        {"=\"#N/A\"", "#N/A"},
        {"=E99", 0.0},
    };
    // Starts below the list in rows 2 to 4, so the test formulas do not overwrite the cells that
    // tasklist covers.
    int Row = 10;
    // The cached 7 is expected back only from the TEXT case, which shows that an unknown function
    // leaves the old value in place.
    for (const auto& c : Cases)
        Lists.SetValue(Row++, 1, TXLValue::Formula(QString::fromLatin1(c.Formula), 7.0));
    EXPECT_EQ(kr::CalculateFormulas(Book), 1);
    Row = 10;
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Formula);
        const TXLValue r = Result(2, Row++, 1);
        // Kinds are compared first, since an error #N/A and the text "#N/A" would otherwise look
        // alike. A mismatch ends the test, as comparing the values would then mean little.
        ASSERT_EQ(r.Kind(), c.Expected.Kind());
        // Booleans are compared through Number() as well; the tolerance allows for sums of
        // decimals that are not exact in binary.
        if (r.Kind() == TXLValueKind::Text || r.Kind() == TXLValueKind::Error)
            EXPECT_EQ(r.Text(), c.Expected.Text());
        else
            EXPECT_NEAR(r.Number(), c.Expected.Number(), 1e-9);
    }
}

// A sheet large enough to be read in blocks side by side: every formula
// reads its own row, sums and look-ups run across the blocks, and a late
// row refers back to the first.
TEST(FormulaCalcLarge, ASheetReadInBlocksGivesEveryRowItsValue)
{
    constexpr int N = 70000; // two cells a row: past the size read in blocks
    kr::TWorkbook Book;
    Book.NewFile(2);
    kr::TWorksheet& Big = Book.Sheet(1);
    Big.SetName(QStringLiteral("Big"));
    Big.SetValue(1, 1, QStringLiteral("N"));
    Big.SetValue(1, 2, QStringLiteral("Twice"));
    const QString Twice = QStringLiteral("=[@N]*2");
    // Row r holds r - 1, so column A runs from 1 to N and column B from 2 to 2N.
    for (int r = 2; r <= N + 1; ++r) {
        Big.SetValue(r, 1, double(r - 1));
        Big.SetValue(r, 2, TXLValue::Formula(Twice, 0.0));
    }
    // Stands in column C, outside the table, and joins the first data row to the last: 2 + 70000.
    Big.SetValue(N + 1, 3, TXLValue::Formula(QStringLiteral("=B2+A%1").arg(N + 1), 0.0));
    kr::TXLTable t;
    t.Name = QStringLiteral("Numbers");
    t.Range = {1, 1, N + 1, 2};
    Big.Tables().append(t);
    kr::TWorksheet& Sums = Book.Sheet(2);
    Sums.SetName(QStringLiteral("Sums"));
    // Doubling 1 to N sums to N * (N + 1), about 4.9 billion, so N is made a double before
    // multiplying to avoid integer overflow. Twice exceeds 100000 from 50001 on, which leaves N -
    // 50000 rows. MATCH counts from the first data row, so 35000 is found at position 35000.
    const struct
    {
        const char* Formula;
        double Expected;
    } Cases[] = {
        {"=SUM(Big!B:B)", double(N) * (N + 1)},
        {"=COUNTIF(Numbers[Twice],\">100000\")", N - 50000},
        {"=VLOOKUP(69995,Big!A:B,2,FALSE)", 139990},
        {"=MATCH(35000,Numbers[N],0)", 35000},
    };
    int Row = 1;
    for (const auto& c : Cases)
        Sums.SetValue(Row++, 1, TXLValue::Formula(QString::fromLatin1(c.Formula), 0.0));

    EXPECT_EQ(kr::CalculateFormulas(Book), 0);
    // Counts the mismatches so that a failure gives one message instead of up to 70000.
    int Wrong = 0;
    for (int r = 2; r <= N + 1; ++r)
        Wrong += Big.Value(r, 2).Result().Number() != 2.0 * (r - 1);
    EXPECT_EQ(Wrong, 0);
    // Exact comparison is fine here: the values are whole numbers that a double holds exactly.
    EXPECT_EQ(Big.Value(N + 1, 3).Result().Number(), 2.0 + N);
    Row = 1;
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Formula);
        EXPECT_EQ(Sums.Value(Row++, 1).Result().Number(), c.Expected);
    }
}

} // namespace

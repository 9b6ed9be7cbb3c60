// The table layouts' row cells: each shape's cell definitions are formatted
// once and given again to later rows, with the bytes the writer's own
// definitions give, whichever writer the row goes to; a money row's empty
// indent cell, left out where the writer allows it.

#include "export/columnbills/tablehelpers.h"

#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

namespace {

using kr::columns::TRowCellDefs;
using kr::columns::White;

// The row's line as the writer holds it.
QString LastLine(const TkrRTFEngine& RTF)
{
    return QString::fromLatin1(RTF.aRTF().back().last());
}

struct TCell
{
    int32_t Edge, L, R, T, B;
    TVerticalAlignment V;
    TColor Colour;
};

// Writes one row of Cells, each holding its edge as its text, through the
// shapes' cache or straight to the writer.
void WriteRow(TkrRTFEngine& RTF, std::initializer_list<TCell> Cells, bool Cached)
{
    TRowCellDefs Defs(RTF);
    for (const TCell& C : Cells) {
        if (Cached)
            Defs.Def(C.Edge, C.L, C.R, C.T, C.B, C.V, C.Colour);
        else
            RTF.CellDef(C.Edge, C.L, C.R, C.T, C.B, mtNone, C.V, C.Colour, -1, White, 100);
    }
    Defs.Write();
    for (const TCell& C : Cells)
        RTF.CellContents(QString::number(C.Edge), pkNone, paRight);
    RTF.MakeRow(0, 0, false, pkNone, -1);
}

const std::initializer_list<TCell> MoneyCells = {
    {600, 0, 0, -1, -1, vaTop, 0x808080},
    {5160, -1, 0, -1, -1, vaTop, 0x808080},
    {6180, 0, 0, 0, 0, vaBottom, 0x808080},
    {7200, 0, 0, 0, -1, vaBottom, 0x0000FF},
};
const std::initializer_list<TCell> Blank = {
    {600, 0, 0, -1, -1, vaTop, 0x808080},
    {5160, 0, 0, -1, -1, vaTop, 0x808080},
    {6180, 0, 0, -1, -1, vaBottom, 0x808080},
    {7200, 0, 0, -1, -1, vaBottom, 0x808080},
};

TEST(RowCellDefs, RowsOfEveryShapeMatchTheWritersOwnDefinitions)
{
    TkrRTFEngine Cached;
    TkrRTFEngine Direct;
    // Shapes come and go; a shape met again gives the bytes it gave first.
    for (const auto* Shape : {&MoneyCells, &Blank, &MoneyCells, &MoneyCells, &Blank}) {
        WriteRow(Cached, *Shape, true);
        WriteRow(Direct, *Shape, false);
        EXPECT_EQ(LastLine(Cached), LastLine(Direct));
    }
    EXPECT_EQ(Cached.aRTF(), Direct.aRTF());
}

TEST(RowCellDefs, AFreshWriterNumbersItsColoursAfresh)
{
    {
        TkrRTFEngine First;
        WriteRow(First, MoneyCells, true);
        EXPECT_TRUE(LastLine(First).contains(QStringLiteral("\\brdrcf1\\clvertalt\\cellx600")));
    }
    // The next export's writer has met another colour first: the kept
    // definitions would name the grey by its place in the first writer's table.
    for (bool Reinitialised : {false, true}) {
        TkrRTFEngine Next;
        TkrRTFEngine Direct;
        if (Reinitialised) {
            WriteRow(Next, MoneyCells, true);
            Next.Initialise();
        }
        for (TkrRTFEngine* RTF : {&Next, &Direct})
            RTF->AddColour(0x00FF00);
        WriteRow(Next, MoneyCells, true);
        WriteRow(Direct, MoneyCells, false);
        EXPECT_EQ(LastLine(Next), LastLine(Direct)) << Reinitialised;
        EXPECT_TRUE(LastLine(Next).contains(QStringLiteral("\\brdrcf2\\clvertalt\\cellx600"))) << Reinitialised;
    }
}

TEST(RowCellDefs, DefinitionsGivenBeforeStayWithTheirOwnRow)
{
    // A shape no other row has had.
    const std::initializer_list<TCell> Shape = {{900, 0, 0, 0, 0, vaCentre, 0x404040}, {8000, 0, -1, -1, 0, vaTop, 0}};
    TkrRTFEngine Cached;
    TkrRTFEngine Direct;
    for (TkrRTFEngine* RTF : {&Cached, &Direct}) {
        RTF->CellDef(300, -1, -1, -1, -1, mtNone, vaTop, 0, -1, White, 100);
        RTF->EmptyCell();
    }
    WriteRow(Cached, Shape, true);
    WriteRow(Direct, Shape, false);
    WriteRow(Cached, Shape, true);
    WriteRow(Direct, Shape, false);
    EXPECT_EQ(Cached.aRTF(), Direct.aRTF());
    EXPECT_FALSE(LastLine(Cached).contains(QStringLiteral("\\cellx300")));
}

TEST(RowCellDefs, RowsWiderThanTheCacheGoStraightToTheWriter)
{
    TkrRTFEngine Cached;
    TkrRTFEngine Direct;
    for (int Row = 0; Row < 2; ++Row) {
        for (TkrRTFEngine* RTF : {&Cached, &Direct}) {
            TRowCellDefs Defs(*RTF);
            for (int i = 1; i <= TRowCellDefs::MaxCells + 3; ++i) {
                if (RTF == &Cached)
                    Defs.Def(i * 500, 0, 0, -1, -1, vaTop, 0x808080);
                else
                    RTF->CellDef(i * 500, 0, 0, -1, -1, mtNone, vaTop, 0x808080, -1, White, 100);
            }
            Defs.Write();
            for (int i = 1; i <= TRowCellDefs::MaxCells + 3; ++i)
                RTF->EmptyCell();
            RTF->MakeRow(0, 0, false, pkNone, -1);
        }
    }
    EXPECT_EQ(Cached.aRTF(), Direct.aRTF());
    EXPECT_TRUE(LastLine(Cached).contains(QStringLiteral("\\cellx9500")));
}

// A money row with an indent: the indent cell stays for Word and for
// LibreOffice as a user edits there; for the PDF route the description
// takes its width as an indent and the left rule it had, unless tab stops
// (measured from the cell's edge) are set.
TEST(MoneyRow, TheIndentCellGoesOnlyWhereTheWriterAllowsIt)
{
    const struct
    {
        const char* Name;
        TWPDestination To;
        bool Tabs;
        bool IndentCell;
    } Cases[] = {
        {"Word", wpdWord, false, true},
        {"LibreOffice", wpdOpenOffice, false, true},
        {"PDF route", wpdWPT, false, false},
        {"PDF route with tab stops", wpdWPT, true, true},
    };
    const TRTFText Number = TRTFText::Plain(QStringLiteral("7"));
    const TRTFText Description = TRTFText::Plain(QStringLiteral("Letter out"));
    const TRTFText Profit = TRTFText::Plain(QStringLiteral("12.00"));
    const TRTFText None;
    for (const auto& Case : Cases) {
        TkrRTFEngine RTF;
        RTF.SetDestination(Case.To);
        if (Case.Tabs)
            RTF.CreateTabStop(2000, taLeft, false);
        kr::columns::WriteMoneyRow(RTF, {600, 900, 5528, 7087, 8504}, {true, false, false, false, 0x808080}, Number,
                                   true, Description, nullptr, nullptr, {{9780, &None}, {11282, &Profit}});
        const QString Row = LastLine(RTF);
        EXPECT_EQ(Row.contains(QStringLiteral("\\cellx900")), Case.IndentCell) << Case.Name;
        EXPECT_EQ(Row.contains(QStringLiteral("\\li300")), !Case.IndentCell) << Case.Name;
        EXPECT_EQ(Row.count(QStringLiteral("\\cell")) - Row.count(QStringLiteral("\\cellx")), Case.IndentCell ? 5 : 4)
            << Case.Name;
        // The description's cell is ruled on its left exactly when no indent
        // cell stands before it.
        const qsizetype End = Row.indexOf(QStringLiteral("\\cellx7087"));
        const qsizetype Start = Row.lastIndexOf(QStringLiteral("\\cellx"), End - 1);
        EXPECT_EQ(Row.mid(Start, End - Start).contains(QStringLiteral("\\clbrdrl")), !Case.IndentCell) << Case.Name;
        EXPECT_TRUE(Row.contains(QStringLiteral("Letter out"))) << Case.Name;
    }
}

// An unruled row: for Word and LibreOffice every cell as given; for the PDF
// route each run of empty cells goes into the next text's cell as its
// indent (the text keeps its width), and a run at the end is one cell to
// the row's edge.
TEST(UnruledRow, EmptyCellsJoinTheirNeighboursOnlyOnThePDFRoute)
{
    const TRTFText Description = TRTFText::Plain(QStringLiteral("Letter out"));
    const TRTFText Amount = TRTFText::Plain(QStringLiteral("12.00"));
    const TRTFText None;
    const QStringList Every = {QStringLiteral("600"), QStringLiteral("900"), QStringLiteral("8504"),
                               QStringLiteral("9780"), QStringLiteral("11282")};
    const QStringList Joined = {QStringLiteral("8504"), QStringLiteral("11282")};
    const struct
    {
        const char* Name;
        TWPDestination To;
        const TRTFText* Last;
        QStringList Edges;
        QStringList Indents;
    } Cases[] = {
        {"Word", wpdWord, &Amount, Every, {}},
        {"LibreOffice", wpdOpenOffice, &Amount, Every, {}},
        {"PDF route", wpdWPT, &Amount, Joined, {QStringLiteral("900"), QStringLiteral("1276")}},
        {"PDF route, no amount", wpdWPT, &None, Joined, {QStringLiteral("900")}},
    };
    static const QRegularExpression EdgeRx(QStringLiteral("\\\\cellx(\\d+)"));
    static const QRegularExpression IndentRx(QStringLiteral("\\\\li(\\d+)"));
    const auto All = [](const QRegularExpression& Rx, const QString& Row) {
        QStringList Out;
        for (const QRegularExpressionMatch& M : Rx.globalMatch(Row))
            Out << M.captured(1);
        return Out;
    };
    for (const auto& Case : Cases) {
        TkrRTFEngine RTF;
        RTF.SetDestination(Case.To);
        kr::columns::WriteUnruledRow(RTF, 0x808080, nullptr,
                                     {{600, nullptr}, {900, nullptr}, {8504, &Description}, {9780, nullptr}, {11282, Case.Last}});
        const QString Row = LastLine(RTF);
        EXPECT_EQ(All(EdgeRx, Row), Case.Edges) << Case.Name;
        EXPECT_EQ(All(IndentRx, Row), Case.Indents) << Case.Name;
        // The description reads left-aligned, the amount right-aligned.
        const QList<kr::test::TRTFRow> Rows = kr::test::RTFStructure(QString::fromLatin1(RTF.RTFBytes())).Rows();
        ASSERT_FALSE(Rows.isEmpty()) << Case.Name;
        QString Aligned;
        for (const kr::test::TRTFCell& Cell : Rows.last().Cells)
            for (const kr::test::TRTFPara& Para : Cell.Paras)
                if (!Para.Text().isEmpty())
                    Aligned += Para.Text() + u':' + QChar::fromLatin1(Para.Align) + u' ';
        EXPECT_EQ(Aligned, Case.Last->IsEmpty() ? QStringLiteral("Letter out:l ") : QStringLiteral("Letter out:l 12.00:r "))
            << Case.Name;
    }
}

} // namespace

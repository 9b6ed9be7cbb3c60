// The rows' cached texts while a long list is paged through and edited: only
// the rows used most recently keep them, and every row still shows what its
// data says.
#include "grid/control/tests/gridfixture.h"

#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The bound is lowered for the test, so that a list some fifty bounds long
// pages through in a few seconds; the cache works alike at any bound.
constexpr int TestRowLimit = 256;
constexpr int RowCount = 50 * TestRowLimit;

class RowCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreviousLimit = TGridRowItem::SetCachedRowLimit(TestRowLimit);
        NameCol = AddColumn(Cols, tcText, QStringLiteral("Name"), edNormal);
        NumberCol = AddColumn(Cols, tcNumber, QStringLiteral("Number"), edNormal);
        for (int i = 0; i < RowCount; ++i) {
            TestRow* R = Rows.AddRow(QStringLiteral("Row %1").arg(i));
            R->Cells[tcNumber] = QString::number(i * 7 % 1000);
        }
        Rows.SetCurrentItemIndex(0);
        G = Host.Grid;
        G->SetColumns(&Cols);
        G->SetRows(&Rows);
        Host.resize(800, 1000);
        Host.show();
        QApplication::processEvents();
        G->MoveCurrentCell(1, 1, true);
    }

    void TearDown() override { TGridRowItem::SetCachedRowLimit(PreviousLimit); }

    void Paint()
    {
        QPainter P(&Image);
        G->PaintGrid(P, Image.rect());
    }

    // The first shown row whose texts are not its data's, or 0.
    int FirstWrongShownRow()
    {
        const int Last = std::min(G->LastFullVisibleRow(), RowCount);
        for (int D = G->TopRowD(); D <= Last; ++D) {
            TestRow* R = Rows.Row(D - 1);
            if (G->CellsD(1, D) != R->Cells[tcText] || G->CellsD(2, D) != R->Cells[tcNumber])
                return D;
        }
        return 0;
    }

    TGridList Cols{nullptr, true};
    TestList Rows;
    GridHost Host;
    TObjectGrid* G = nullptr;
    int PreviousLimit = 0;
    TGridColItem* NameCol = nullptr;
    TGridColItem* NumberCol = nullptr;
    QImage Image{QSize(800, 1000), QImage::Format_RGB32};
};

TEST_F(RowCacheTest, PagingThroughAndBackWithEditsShowsFreshTextsWithinTheBound)
{
    const int Limit = TGridRowItem::CachedRowLimit();
    int Pages = 0;
    int MostCached = 0;
    std::vector<int> EditedInGrid;
    std::vector<int> EditedBehind;
    const auto Page = [&](int Key) {
        int K = Key;
        G->KeyDown(K, Qt::NoModifier);
        Paint();
        ++Pages;
        MostCached = std::max(MostCached, TGridRowItem::CachedRowCount());
        ASSERT_LE(TGridRowItem::CachedRowCount(), Limit) << "page " << Pages;
        const int Wrong = FirstWrongShownRow();
        ASSERT_EQ(Wrong, 0) << "page " << Pages;
    };

    Paint();
    while (G->CurrentRowD() < RowCount) {
        Page(Qt::Key_PageDown);
        if (Pages % 23 == 0) {
            // Typed into the current row, stored through the grid as its
            // editor stores it once closed.
            const int D = G->CurrentRowD();
            G->HideEditor();
            G->SaveData(G->RowObjectD(D), NameCol, QStringLiteral("Typed %1").arg(D));
            EditedInGrid.push_back(D);
            // A row shown a while ago, changed by its owner, which tells
            // the grid.
            const int Back = std::max(1, D - 4 * TestRowLimit);
            TestRow* R = Rows.Row(Back - 1);
            R->Cells[tcNumber] = QStringLiteral("changed %1").arg(Back);
            G->UpdateRowByOb(R);
            EditedBehind.push_back(Back);
        }
    }
    ASSERT_FALSE(EditedInGrid.empty());
    // Rows painted long ago lost their texts: a scroll through the list does
    // not keep them all.
    EXPECT_FALSE(Rows.Row(0)->HasDataInternal());
    EXPECT_GT(MostCached, 0);
    while (G->CurrentRowD() > 1)
        Page(Qt::Key_PageUp);

    for (int D : EditedInGrid)
        EXPECT_EQ(Rows.Row(D - 1)->Cells[tcText], QStringLiteral("Typed %1").arg(D));
    // Every row shows what a grid with nothing cached works out from its
    // data.
    int Wrong = 0;
    for (int D = 1; D <= RowCount && Wrong == 0; ++D) {
        TestRow* R = Rows.Row(D - 1);
        if (G->CellsD(1, D) != R->DataStringZB(tcText, false, false, false)
            || G->CellsD(2, D) != R->DataStringZB(tcNumber, false, false, false))
            Wrong = D;
    }
    EXPECT_EQ(Wrong, 0);
    for (int D : EditedBehind)
        EXPECT_EQ(G->CellsD(2, D), QStringLiteral("changed %1").arg(D));
    EXPECT_LE(TGridRowItem::CachedRowCount(), Limit);
}

} // namespace

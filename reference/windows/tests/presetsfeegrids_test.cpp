// The fee grids of the presets window, offscreen: typed cells read as money
// into the table property of their place, the grids laid out per section,
// and every data cell of every layout reaching a property of its own.

#include "reference/windows/presetsfeegrids.h"
#include "reference/windows/presetsform.h"
#include "reference/windows/tests/presetsfixture.h"
#include "tests/support/windowwaits.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTableWidget>

#include <set>

namespace {

using G = TPresetsForm::TFeeGrid;

class FeeGrids : public PresetsFormTest
{
public:
    void SetUp() override
    {
        PresetsFormTest::SetUp();
        OpenForm();
    }
    // Looks the section up by the number kept in each row's user data, not by its position in the
    // list. Setting the row is what makes the form lay out that section's grids.
    void Choose(int Section)
    {
        for (int i = 0; i < Form->SectionBox()->count(); ++i)
            if (Form->SectionBox()->item(i)->data(Qt::UserRole).toInt() == Section) {
                Form->SectionBox()->setCurrentRow(i);
                return;
            }
        // A failure here ends only this helper, not the test that called it.
        FAIL() << "section " << Section << " is not listed";
    }
    // The grid position of a row label and a column heading.
    QPoint Find(QTableWidget* Grid, const QStringList& RowLabels, const QString& Column) const
    {
        // Row 0 holds the headings, so the column is found there and the rows are searched from 1.
        // The labels are compared from column 0 on. The point has the column as x and the row as
        // y: Parent, Other, 1 under Wales in section 16 is (6, 7).
        int Col = -1;
        for (int c = 0; c < Grid->columnCount(); ++c)
            if (Grid->item(0, c)->text() == Column)
                Col = c;
        for (int r = 1; r < Grid->rowCount(); ++r) {
            bool Match = true;
            for (int c = 0; c < RowLabels.size(); ++c)
                Match = Match && Grid->item(r, c)->text() == RowLabels[c];
            if (Match)
                return {Col, r};
        }
        // A row not found gives -1 for both. A column not found gives -1 for x even when the row
        // matched, so callers check each part.
        return {-1, -1};
    }
    // Setting the text signals a change, and the form's handler has stored the amount and
    // rewritten the cell by the time setText returns. Reading the cell again therefore gives what
    // the user would see.
    QString TypeInto(QTableWidget* Grid, QPoint At, const QString& Text)
    {
        Grid->item(At.y(), At.x())->setText(Text);
        return Grid->item(At.y(), At.x())->text();
    }
};

TEST_F(FeeGrids, TypedCellsStoreMoneyInTheirProperty)
{
    struct Case
    {
        int Section;
        G Grid;
        QStringList Row;
        const char* Column;
        const char* Typed;
        // A function and not a value, because the property has to be read afresh after each
        // typing.
        std::function<Currency(TkrPresets&)> Stored;
        const char* Expected; // the amount stored, in pounds
        const char* Shown;
    };
    using namespace kr;
    // The typed texts cover the forms an amount may take: a minus sign is dropped (-50 is stored
    // as 50), as are a thousands comma and a pound sign, and 415.5 is shown as 415.50. Section 22
    // appears twice because its first and second grids write to different tables.
    const Case Cases[] = {
        {16, G::fgFixed1, {"Child", "High", "2+"}, "North", "300",
         [](TkrPresets& P) { return P.Care2007Fees().Fee(Claim1AFee::CH2N); }, "300", "300.00"},
        {16, G::fgFixed1, {"Parent", "Other", "1"}, "Wales", "-50",
         [](TkrPresets& P) { return P.Care2007Fees().Fee(Claim1AFee::PO1W); }, "50", "50.00"},
        {17, G::fgFixed1, {"Joined", "High", ""}, "Midlands", "1,220",
         [](TkrPresets& P) { return P.Care2010Fees().Fee(Claim1AFee::JHM); }, "1220", "1220.00"},
        {19, G::fgFixed1, {"Child", "Other", "1"}, "South", "\u00a3300",
         [](TkrPresets& P) { return P.Care2014Fees().Fee(Claim1AFee::CO1S); }, "300", "300.00"},
        {22, G::fgFixed1, {"High", "London"}, "Level 4", "415.5",
         [](TkrPresets& P) { return P.PFLRSDomesticAbuse2010Fees().Fee(PFLRSFee::HL4); }, "415.5", "415.50"},
        {22, G::fgFixed2, {"High", "London"}, "Level 4", "1,001",
         [](TkrPresets& P) { return P.PFLRSDomesticAbuse2011Fees().Fee(PFLRSFee::HL4); }, "1001", "1001.00"},
        {27, G::fgBoltOn1, {"Final Hg."}, "Travel", "88",
         [](TkrPresets& P) { return P.FASDomesticAbuse2010Fees().Fee(FASFee::TravelFinal); }, "88", "88.00"},
        {26, G::fgFixed2, {"High"}, "Early Res", "61",
         [](TkrPresets& P) { return P.FASFinance2011Fees().Fee(FASFee::SettlementHC); }, "61", "61.00"},
        {34, G::fgEvents1, {">10 dys", "High"}, "UR w/csl", "77",
         [](TkrPresets& P) { return P.SolicitorAdvocateFASEventFees().HLN().Solicitor().UnderRunWithCounsel; }, "77",
         "77.00"},
        {34, G::fgEvents1, {">10 dys", "High"}, "Underrun", "66",
         [](TkrPresets& P) { return P.SolicitorAdvocateFASEventFees().HLN().Solicitor().UnderRun; }, "66", "66.00"},
        {29, G::fgEvents1, {"1/2/12", "<=10 dys", "County"}, "Overrun", "12.34",
         [](TkrPresets& P) { return P.SingleCounselEventFees().CSN().JuniorCounsel().OverRun; }, "12.34", "12.34"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Section) + " " + C.Column + " " + C.Typed);
        Choose(C.Section);
        QTableWidget* Grid = Form->FeeGrid(C.Grid);
        ASSERT_TRUE(Grid->isVisible());
        const QPoint At = Find(Grid, C.Row, QString::fromLatin1(C.Column));
        // Both parts are checked before use, since a position of -1 has no item and TypeInto would
        // use a null pointer.
        ASSERT_GE(At.x(), 0);
        ASSERT_GE(At.y(), 0);
        // The typed text is read as UTF-8 because one case holds a pound sign, which is not plain
        // ASCII.
        const QString Shown = TypeInto(Grid, At, QString::fromUtf8(C.Typed));
        Currency Expected;
        ASSERT_TRUE(Currency::TryParsePlain(QString::fromLatin1(C.Expected), Expected));
        EXPECT_EQ(C.Stored(Presets), Expected);
        EXPECT_EQ(Shown, QString::fromLatin1(C.Shown));
        // Not an amount: the user is told, nothing changes and the stored
        // amount shows again.
        EXPECT_TRUE(Prompts.Messages.isEmpty());
        EXPECT_EQ(TypeInto(Grid, At, QStringLiteral("abc")), QString::fromLatin1(C.Shown));
        EXPECT_EQ(C.Stored(Presets), Expected);
        EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("That is not a valid amount")});
        // Cleared so that the next case can again check that a good amount brings no message.
        Prompts.Messages.clear();
    }
}

TEST_F(FeeGrids, TheSecondGridOfTwoCounselStoresTheLeadersFees)
{
    Choose(31);
    QTableWidget* Junior = Form->FeeGrid(G::fgEvents1);
    QTableWidget* Leader = Form->FeeGrid(G::fgEvents2);
    ASSERT_TRUE(Leader->isVisible());
    EXPECT_EQ(Form->FeeLabel("EventsLabel1")->text(), QStringLiteral("Junior Counsel"));
    EXPECT_EQ(Form->FeeLabel("EventsLabel2")->text(), QStringLiteral("Leading/Senior Counsel"));
    // A reference into the live table, so the checks after the typing see the new amounts. The
    // junior's amount is copied first, to compare with later.
    TEventAdvocateFee& LJO = Presets.MultiCounselEventFees().LJO();
    const Currency JuniorBefore = LJO.JuniorCounsel().Event;
    TypeInto(Leader, Find(Leader, {"Pre 2/12", "KC+JC"}, QStringLiteral("Event")), QStringLiteral("999"));
    EXPECT_EQ(LJO.LeadingCounsel().Event, Currency::FromPounds(999));
    // Both grids have the same kind of rows and columns, so an amount typed in the leader's must
    // not reach the junior's property.
    EXPECT_EQ(LJO.JuniorCounsel().Event, JuniorBefore);
    EXPECT_EQ(Junior->columnCount(), 5);
    // Another event section hides the second grid.
    Choose(30);
    EXPECT_FALSE(Leader->isVisible());
    EXPECT_EQ(Junior->columnCount(), 6);
}

TEST_F(FeeGrids, EachSectionShowsItsGridsOnly)
{
    struct Case
    {
        int Section;
        std::vector<G> Shown;
        // Columns and rows count the labels and headings too: section 16 has three label columns
        // and four regions, 7 in all, and a heading above ten rows, 11 in all.
        int Columns;
        int Rows;
        const char* Heading;
    };
    const Case Cases[] = {
        {23, {G::fgFixed1, G::fgBoltOn1, G::fgFixed2, G::fgBoltOn2}, 5, 4, "FAS Care (2011 - SI 1027) Fixed Fees"},
        {16, {G::fgFixed1}, 7, 11, "Care (2007) Fixed Fees"},
        {21, {G::fgFixed1, G::fgFixed2}, 5, 5, "PFLRS Finance (2011 - SI 1027) Fixed Fees"},
        {26, {G::fgFixed1, G::fgBoltOn1, G::fgFixed2, G::fgBoltOn2}, 7, 3, "FAS Finance (2011 - SI 1027) Fixed Fees"},
        {19, {G::fgFixed1}, 7, 11, "Care (2014 - SI 586) Fixed Fees"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Section);
        Choose(C.Section);
        for (G Grid : {G::fgFixed1, G::fgBoltOn1, G::fgFixed2, G::fgBoltOn2})
            EXPECT_EQ(Form->FeeGrid(Grid)->isVisible(), std::find(C.Shown.begin(), C.Shown.end(), Grid) != C.Shown.end())
                << Grid;
        EXPECT_EQ(Form->FeeGrid(G::fgFixed1)->columnCount(), C.Columns);
        EXPECT_EQ(Form->FeeGrid(G::fgFixed1)->rowCount(), C.Rows);
        EXPECT_EQ(Form->FeeLabel("Label2")->text(), QString::fromLatin1(C.Heading));
        // The option label is of use only where there is more than one grid to tell apart, so it
        // is hidden for sections 16 and 19.
        EXPECT_EQ(Form->FeeLabel("PresetOptionLabel")->isVisible(), C.Shown.size() > 1);
        // Sized to fit its cells.
        EXPECT_EQ(Form->FeeGrid(G::fgFixed1)->width(), 20 + 64 * C.Columns);
        EXPECT_EQ(Form->FeeGrid(G::fgFixed1)->height(), 20 + 22 * C.Rows);
    }
    // Header and label cells cannot be edited.
    QTableWidget* Grid = Form->FeeGrid(G::fgFixed1);
    EXPECT_FALSE(Grid->item(0, 4)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(Grid->item(3, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(Grid->item(3, 4)->flags() & Qt::ItemIsEditable);
}

// Every data cell of every section's grids, typed a distinct amount, stores
// it where no other cell does, and the table keeps each of them.
TEST_F(FeeGrids, EveryDataCellReachesAPropertyOfItsOwn)
{
    // Runs on through all the sections without starting again, so no two cells are given the same
    // amount.
    int Next = 1;
    for (int Section = TPresetsForm::FirstFeeSection; Section <= TPresetsForm::LastEventSection; ++Section) {
        SCOPED_TRACE(Section);
        Choose(Section);
        // Started afresh for each section, so a name may come back in another section but not
        // twice within one.
        std::set<QString> Names;
        struct Written
        {
            G Grid;
            int Row, Col;
            Currency Amount;
        };
        std::vector<Written> All;
        for (int g = 0; g < G::fgCount; ++g) {
            QTableWidget* Grid = Form->FeeGrid(G(g));
            const kr::TFeeGridLayout Layout = kr::FeeGridLayout(Presets, Section, g);
            EXPECT_EQ(Grid->isVisible(), Layout.Shown()) << g;
            // The grid's visibility was just compared with the layout; a grid that is not shown
            // has no cells to type into.
            if (!Layout.Shown())
                continue;
            for (int r = 1; r < Grid->rowCount(); ++r)
                for (int c = Layout.FixedCols; c < Grid->columnCount(); ++c) {
                    const kr::TFeeCell* Cell = Layout.CellAt(r, c);
                    ASSERT_NE(Cell, nullptr);
                    // Checked before the getter is called below, as an empty one would throw.
                    ASSERT_TRUE(Cell->Get) << Cell->Name.toStdString() << " names no property";
                    // The second grids show the second set of tables.
                    const QString Key = QString::fromLatin1(g == G::fgFixed2 || g == G::fgBoltOn2 ? "2011." : "2010.") + Cell->Name;
                    EXPECT_TRUE(Names.insert(Key).second) << Key.toStdString() << " twice";
                    // Whole pounds, counted up: the first cell gets 1.00, the next 2.00.
                    const Currency Amount = Currency::FromPounds(Next++);
                    Grid->item(r, c)->setText(Amount.ToFixedText(2));
                    All.push_back({G(g), r, c, Amount});
                }
        }
        EXPECT_FALSE(All.empty());
        // Read back through a fresh layout over the tables.
        for (const Written& W : All) {
            const kr::TFeeGridLayout Layout = kr::FeeGridLayout(Presets, Section, W.Grid);
            EXPECT_EQ(Layout.CellAt(W.Row, W.Col)->Get(), W.Amount) << Layout.CellAt(W.Row, W.Col)->Name.toStdString();
        }
    }
    EXPECT_EQ(kr::UserEdits().Count(), 0) << "the presets keep no history";
}

// Every cell of every section's grids reached from the keyboard, by Tab
// from the grid's first cell: a data cell takes a figure typed over it and
// keeps it when text that is no amount is typed; a heading opens no editor.
TEST_F(FeeGrids, EveryCellWalkedByTabTakesWhatItsKindTakes)
{
    // The focused widget is looked up for each key, because the first character opens an editor in
    // the cell and the rest must go to that editor. Return closes it, and the pending events are
    // run before the next step.
    const auto Type = [](const QString& Text, int Key) {
        for (QChar Ch : Text)
            QTest::keyClick(QApplication::focusWidget(), Ch.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Key));
        QCoreApplication::processEvents();
    };
    // Without an active window there is no focus widget, and the key presses would have nowhere to
    // go.
    ASSERT_TRUE(kr::test::ShowActive(*Form));
    int Walked = 0;
    for (int Section = TPresetsForm::FirstFeeSection; Section <= TPresetsForm::LastEventSection; ++Section) {
        Choose(Section);
        for (int g = 0; g < G::fgCount; ++g) {
            QTableWidget* Grid = Form->FeeGrid(G(g));
            const kr::TFeeGridLayout Layout = kr::FeeGridLayout(Presets, Section, g);
            if (!Grid->isVisible())
                continue;
            SCOPED_TRACE("section " + std::to_string(Section) + " grid " + std::to_string(g));
            Grid->setFocus(Qt::TabFocusReason);
            // The walk starts at the top left heading, so the headings and labels are visited as
            // well as the amounts.
            Grid->setCurrentCell(0, 0);
            const int Cells = Grid->rowCount() * Grid->columnCount();
            // One Tab for each cell, headings included: a grid of 11 rows and 7 columns takes 77
            // steps.
            for (int Step = 0; Step < Cells; ++Step) {
                const int R = Grid->currentRow();
                const int C = Grid->currentColumn();
                // Fails at once if Tab left the grid or an editor was still open and held the
                // focus.
                ASSERT_TRUE(Grid->hasFocus()) << R << "," << C;
                QTableWidgetItem* Item = Grid->item(R, C);
                ASSERT_TRUE(Item);
                // Null for the heading row and the label columns, which sends them to the branch
                // that expects no editing.
                const kr::TFeeCell* Cell = R >= 1 && C >= Layout.FixedCols ? Layout.CellAt(R, C) : nullptr;
                if (Cell && Cell->Get) {
                    Type(QStringLiteral("25"), Qt::Key_Return);
                    EXPECT_EQ(Cell->Get(), Currency::FromPounds(25)) << Cell->Name.toStdString();
                    EXPECT_EQ(Item->text(), QStringLiteral("25.00"));
                    // The text typed over 25.00 is no amount, so the property and the cell must
                    // both come back to 25, with one message.
                    Type(QStringLiteral("xyz"), Qt::Key_Return);
                    EXPECT_EQ(Cell->Get(), Currency::FromPounds(25)) << Cell->Name.toStdString();
                    EXPECT_EQ(Item->text(), QStringLiteral("25.00"));
                    EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("That is not a valid amount")});
                    Prompts.Messages.clear();
                    ++Walked;
                } else {
                    EXPECT_FALSE(Item->flags() & Qt::ItemIsEditable) << "a heading takes typing at " << R << "," << C;
                }
                // Sent to the grid itself, as the Return above has already closed the editor.
                QTest::keyClick(Grid, Qt::Key_Tab);
            }
        }
    }
    // Guards against a pass with nothing tested, which would happen if the grids were all hidden
    // and skipped.
    EXPECT_GT(Walked, 100);
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(FeeGrids, SwitchingFromAFASSectionToACareSectionLeavesOneGrid)
{
    Choose(25);
    Choose(18);
    int Shown = 0;
    // Each visible grid adds one, so a grid left over from the earlier section would make the sum
    // more than 1.
    for (G Grid : {G::fgFixed1, G::fgBoltOn1, G::fgFixed2, G::fgBoltOn2})
        Shown += Form->FeeGrid(Grid)->isVisible();
    EXPECT_EQ(Shown, 1);
    EXPECT_FALSE(Form->FeeLabel("Label3")->isVisible());
}

// Needs no window: the layout is built from a presets store alone.
TEST(FeeGridNames, TheCareLayoutPairsRowsAndRegionsAsTheKeyTableDoes)
{
    TkrPresets Presets;
    const kr::TFeeGridLayout L = kr::FeeGridLayout(Presets, 16, 0);
    struct Case
    {
        int Row, Col;
        const char* Name;
    };
    // Columns 3 to 6 end the name in M, N, S and W in turn, and the row gives the part before: row
    // 4 is CH2, so row 4, column 4 is CH2N. The rows that begin with J have no digit, as in JOW
    // and JHS.
    for (const Case& C : {Case{4, 4, "CH2N"}, Case{1, 3, "CO1M"}, Case{5, 6, "JOW"}, Case{6, 5, "JHS"},
                          Case{10, 3, "PH2M"}, Case{7, 4, "PO1N"}}) {
        ASSERT_NE(L.CellAt(C.Row, C.Col), nullptr);
        EXPECT_EQ(L.CellAt(C.Row, C.Col)->Name, QString::fromLatin1(C.Name));
    }
    // The heading row and the label columns have no cell, and the layout answers with null for
    // them.
    EXPECT_EQ(L.CellAt(0, 3), nullptr);
    EXPECT_EQ(L.CellAt(3, 2), nullptr);
}

} // namespace

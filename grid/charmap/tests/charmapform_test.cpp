// The character map driven offscreen: the characters and their codes, the
// label, and the ways of choosing and cancelling.

#include "grid/charmap/charmapform.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Runs Step once the modal window shows, then returns what it chose.
QChar ChooseWith(TCharMapForm& Form, QWidget* Grid, std::function<void()> Step)
{
    // Registered before Choose, which blocks until the window closes. Step therefore has to close
    // the window itself, or the test would hang.
    kr::test::WhenShown<TCharMapForm>([Step](TCharMapForm&) { Step(); });
    return Form.Choose(Grid);
}

} // namespace

TEST(CharMap, CellsHoldTheCharactersFromNoBreakSpaceToTheLastCombiningMark)
{
    EXPECT_EQ(TCharMapForm::CodeOf(0, 0), 0xA0);
    // 160 + 16 * 6 = 256, the first code whose label has no Alt part; the last cell is 160 + 16 *
    // 44 + 15 = 879, or 0x36F.
    EXPECT_EQ(TCharMapForm::CodeOf(6, 0), 0x100);
    EXPECT_EQ(TCharMapForm::CodeOf(44, 15), 0x36F);
    EXPECT_EQ(TCharMapForm::CodeText(0xE9), QStringLiteral("é: Alt + 0233"));
    EXPECT_EQ(TCharMapForm::CodeText(0xA0), QString(QChar(0xA0)) + QStringLiteral(": Alt + 0160"));
    EXPECT_EQ(TCharMapForm::CodeText(0x100), QString(QChar(0x100)));
}

TEST(CharMap, SelectPutsTheCurrentCellsCharacterAndTheLabelShowsItsCode)
{
    TCharMapForm* Form = TCharMapForm::Instance();
    // The tests share this one window and its current cell. The expectations below assume that no
    // earlier use has moved it from the first cell.
    EXPECT_EQ(TCharMapForm::Instance(), Form);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Extended Characters"));
    QWidget Grid;
    QFont Font(QStringLiteral("Sans"));
    // Deliberately not 12, to show that the size is overridden while the rest of the font is taken
    // over.
    Font.setPointSize(8);
    Grid.setFont(Font);

    QString Label;
    const QChar Chosen = ChooseWith(*Form, &Grid, [Form, &Label] {
        Label = Form->CodeLabel()->text();
        Form->SelectBtn()->click();
    });
    EXPECT_EQ(Chosen, QChar(0xA0));
    EXPECT_EQ(Label, QString(QChar(0xA0)) + QStringLiteral(": Alt + 0160"));
    EXPECT_EQ(Form->CharMap()->font().pointSize(), 12);
    EXPECT_EQ(Form->CharMap()->rowCount(), 45);
    EXPECT_EQ(Form->CharMap()->columnCount(), 16);
    EXPECT_EQ(Form->CharMap()->item(44, 15)->text(), QString(QChar(0x36F)));
    EXPECT_EQ(Form->CharMap()->item(2, 9)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_FALSE(Form->CharMap()->item(0, 0)->flags() & Qt::ItemIsEditable);
}

TEST(CharMap, ArrowKeysLeaveTheLabelUntilTheMouseIsReleasedOverTheGrid)
{
    TCharMapForm* Form = TCharMapForm::Instance();
    QString AfterKeys;
    QString AfterMouse;
    const QChar Chosen = ChooseWith(*Form, nullptr, [Form, &AfterKeys, &AfterMouse] {
        QTableWidget* Map = Form->CharMap();
        // Set outright, because the shared window may still stand on a cell chosen earlier.
        Map->setCurrentCell(0, 0);
        Form->UpdateCodeLabel();
        // Moves the current cell to row 1, but the label is refreshed on showing and on a mouse
        // release, not by keys.
        QTest::keyClick(Map, Qt::Key_Down);
        AfterKeys = Form->CodeLabel()->text();
        const QRect Cell = Map->visualItemRect(Map->item(6, 0));
        QTest::mouseClick(Map->viewport(), Qt::LeftButton, {}, Cell.center());
        // Lets the label's queued update run; without it the old text would be read.
        QCoreApplication::processEvents();
        AfterMouse = Form->CodeLabel()->text();
        // Enter anywhere in the window chooses.
        QTest::keyClick(Form->Button2(), Qt::Key_Return);
    });
    EXPECT_EQ(AfterKeys, QString(QChar(0xA0)) + QStringLiteral(": Alt + 0160"));
    EXPECT_EQ(AfterMouse, QString(QChar(0x100)));
    EXPECT_EQ(Chosen, QChar(0x100));

    // The selection stays for the next use.
    QString Shown;
    // Opened again without touching the table: the label must already show the cell chosen last
    // time, 0x100.
    ChooseWith(*Form, nullptr, [Form, &Shown] {
        Shown = Form->CodeLabel()->text();
        Form->Button2()->click();
    });
    EXPECT_EQ(Shown, QString(QChar(0x100)));
}

TEST(CharMap, CloseAndTheCloseBoxInsertNothing)
{
    TCharMapForm* Form = TCharMapForm::Instance();
    EXPECT_TRUE(ChooseWith(*Form, nullptr, [Form] { Form->Button2()->click(); }).isNull());
    EXPECT_TRUE(ChooseWith(*Form, nullptr, [Form] { Form->close(); }).isNull());
    // Escape and the close box never pass through the Close button, so their dialog result differs
    // from its own, yet each must give a null character.
    EXPECT_TRUE(ChooseWith(*Form, nullptr, [Form] { QTest::keyClick(Form->CharMap(), Qt::Key_Escape); }).isNull());
}

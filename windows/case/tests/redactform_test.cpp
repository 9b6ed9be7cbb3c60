// The redaction window's table offscreen: new, insert, move, delete and
// tidying; storing as one "Redact List" entry that undo reverses; the
// messages with no file; the already-redacted warning; a pair added from
// elsewhere keeping what was typed; Go on a changed file asking first.

#include "windows/case/redactform.h"
#include "windows/case/tests/casefixture.h"

#include "core/casefile/redaction.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "tests/support/waits.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTableWidget>

namespace {

// Works the redaction table through the form's own row methods, shortcuts and Go button, with the
// window opened by the hub before each test. Fill writes pairs into the table and Rows reads them
// back as text, so a whole table can be compared in one line. What is typed stays in the table
// until SaveRedactStrings puts it into the current file as one undoable change. The form counts
// the header as row 0, so pairs start at row 1 and RowCount is one more than the number of pairs.
class RedactTable : public CaseWindowTest
{
public:
    RedactTable() : CaseWindowTest(1) {}
    void SetUp() override
    {
        CaseWindowTest::SetUp();
        // Form is registered first because opening the window is what fills it.
        RegisterRedactWindow(H, Form);
        ASSERT_TRUE(H.OpenWindow(wtRedact));
        ASSERT_NE(Form, nullptr);
        ASSERT_TRUE(kr::test::WaitUntil([&] { return Form->isVisible(); }));
    }
    void TearDown() override
    {
        // The window goes first, while the file and hub it was opened over still exist.
        delete Form;
        CaseWindowTest::TearDown();
    }
    // The table's rows below the header as "private=substitute".
    QStringList Rows() const
    {
        // Starts at 1 to skip the header. A blank row reads as "=".
        QStringList Result;
        for (int Row = 1; Row < Form->RowCount(); ++Row)
            Result << Form->Cell(0, Row) + u'=' + Form->Cell(1, Row);
        return Result;
    }
    void Fill(const QStringList& Pairs)
    {
        // The table widget counts rows without the header, unlike the form: three pairs give a
        // rowCount of 3 and a RowCount of 4.
        Form->StringGrid()->setRowCount(int(Pairs.size()));
        for (int i = 0; i < Pairs.size(); ++i) {
            const QStringList Two = Pairs[i].split(u'=');
            Form->SetCell(0, i + 1, Two[0]);
            // value(1) gives an empty text when the pair has no "=", where an index would be out
            // of range.
            Form->SetCell(1, i + 1, Two.value(1));
        }
    }

    TRedactForm* Form = nullptr;
};

TEST_F(RedactTable, CaptionHintsAndAnEmptyTable)
{
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("File Redaction"));
    EXPECT_EQ(Form->StringGrid()->horizontalHeaderItem(0)->text(), QStringLiteral("Private Text"));
    EXPECT_EQ(Form->StringGrid()->horizontalHeaderItem(1)->text(), QStringLiteral("Substitute Text"));
    // An empty table still has its header and one blank row to type in.
    EXPECT_EQ(Form->RowCount(), 2);
    EXPECT_EQ(Form->NewRedactBtn()->toolTip(), QStringLiteral("Add redaction text (ctrl + shift + N)"));
    EXPECT_EQ(Form->DeleteRedactBtn()->toolTip(), QStringLiteral("Delete selected row (ctrl + shift + D)"));
    EXPECT_EQ(Form->GoCancelBtn()->text(), QStringLiteral("Go"));
    EXPECT_FALSE(Form->ProgressLbl()->isVisible());
}

TEST_F(RedactTable, NewInsertMoveDeleteAndTidy)
{
    Fill({"A=1", "B=2", "C=3"});
    Form->SetCurrentRow(2);
    // The blank row takes the current place 2 and pushes B and C down. It stays the current row.
    Form->InsertRow();
    EXPECT_EQ(Rows(), QStringList({"A=1", "=", "B=2", "C=3"}));
    EXPECT_EQ(Form->CurrentRow(), 2);
    Form->SetCurrentRow(3);
    // The selection moves with the row, from 3 to 2, so repeated moves carry the same pair.
    Form->MoveUp();
    EXPECT_EQ(Rows(), QStringList({"A=1", "B=2", "=", "C=3"}));
    EXPECT_EQ(Form->CurrentRow(), 2);
    // A move changes the order the pairs apply in.
    EXPECT_TRUE(Form->Dirty());
    Form->SetCurrentRow(1);
    Form->MoveUp(); // the first row stays
    EXPECT_EQ(Rows(), QStringList({"A=1", "B=2", "=", "C=3"}));
    // Three pairs and the blank one make row 4 the last.
    Form->SetCurrentRow(4);
    Form->MoveDown(); // the last row stays
    EXPECT_EQ(Form->CurrentRow(), 4);
    Form->SetCurrentRow(1);
    Form->DeleteRow();
    EXPECT_EQ(Rows(), QStringList({"B=2", "=", "C=3"}));
    // The new row goes at the end and becomes current: the header and three rows were four, so now
    // there are five and the current index is 4.
    Form->NewRow();
    EXPECT_EQ(Form->RowCount(), 5);
    EXPECT_EQ(Form->CurrentRow(), 4);
    Form->SetCell(0, 4, QStringLiteral("  D "));
    Form->SetCell(1, 4, QStringLiteral(" 4"));
    // Tidying drops the blank row and trims the spaces around both texts. The result is false
    // while pairs remain and true, as below, when nothing is left.
    EXPECT_FALSE(Form->TidyRows());
    EXPECT_EQ(Rows(), QStringList({"B=2", "C=3", "D=4"}));
    // The last row emptied rather than removed.
    Fill({"A=1"});
    Form->SetCurrentRow(1);
    Form->DeleteRow();
    EXPECT_EQ(Form->RowCount(), 2);
    EXPECT_TRUE(Form->TidyRows());
}

TEST_F(RedactTable, KeysOfTheTable)
{
    Fill({"A=1", "B=2"});
    Form->SetCurrentRow(2);
    int Key = kr::vkUp;
    // Up with Ctrl and Shift moves the current row 2 above row 1.
    EXPECT_TRUE(Form->FormShortCut(Key, kr::ssCtrl | kr::ssShift));
    EXPECT_EQ(Rows(), QStringList({"B=2", "A=1"}));
    Key = 'N';
    // Two pairs and the header are three rows; N makes four, and D then takes one away again.
    EXPECT_TRUE(Form->FormShortCut(Key, kr::ssCtrl | kr::ssShift));
    EXPECT_EQ(Form->RowCount(), 4);
    Key = 'D';
    EXPECT_TRUE(Form->FormShortCut(Key, kr::ssCtrl | kr::ssShift));
    EXPECT_EQ(Form->RowCount(), 3);
}

TEST_F(RedactTable, StoringIsOneRedactListEntryThatUndoReverses)
{
    // The pair goes to the file behind the form's back, so the table has to be loaded again to
    // show it.
    Cur.MyFile()->AddRedactStringPair(QStringLiteral("Old"), QStringLiteral("O"));
    ASSERT_TRUE(Form->LoadRedactStrings());
    EXPECT_EQ(Rows(), QStringList({"Old=O"}));
    Fill({"Smith=Client", "acme=", "ACME=Firm"});
    ASSERT_TRUE(Form->SaveRedactStrings());
    // Private texts equal but for case are one pair, the later substitute.
    EXPECT_EQ(Cur.MyFile()->RedactPresets(), QStringList({"Smith", "Client", "ACME", "Firm"}));
    // The whole table is stored as one change, so a single undo brings back the complete earlier
    // list and not just one pair.
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    auto* Entry = static_cast<TUserEdit*>(kr::UserEdits().GetItem(0));
    EXPECT_EQ(Entry->UndoType(), udRedactPresets);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Cur.MyFile()->RedactPresets(), QStringList({"Old", "O"}));
}

TEST_F(RedactTable, AnAddedPairKeepsWhatWasTypedAndNoFileIsAnError)
{
    Fill({"Typed="});
    Form->SetCell(1, 1, QStringLiteral("T"));
    ASSERT_TRUE(Form->Dirty());
    // The pair is put into the file, yet the open table gains its row without being loaded again,
    // below what was typed.
    Cur.MyFile()->AddRedactStringPair(QStringLiteral("Acme"), QString(), true);
    EXPECT_EQ(Rows(), QStringList({"Typed=T", "Acme="}));
    // An update while the table is dirty must neither reload it over the typed row nor append the
    // added pair twice.
    Form->UpdateControls();
    EXPECT_EQ(Rows(), QStringList({"Typed=T", "Acme="}));

    // SetMyFile hands over the file it replaces. File owns it while none is current, and it is
    // given back at the end so the teardown finds the fixture as it was.
    std::unique_ptr<TFile> File = Cur.SetMyFile(nullptr);
    EXPECT_FALSE(Form->LoadRedactStrings());
    EXPECT_FALSE(Form->SaveRedactStrings());
    EXPECT_TRUE(Prompts.Messages.contains(QStringLiteral("Error loading redact text")));
    EXPECT_TRUE(Prompts.Messages.contains(QStringLiteral("Error saving text")));
    Cur.SetMyFile(std::move(File));
}

TEST_F(RedactTable, ARedactedFileWarnsOnceAndStoresNothing)
{
    Cur.MyFile()->SetRedacted(true);
    Form->SetCell(0, 1, QStringLiteral("A"));
    Form->SetCell(1, 1, QStringLiteral("B"));
    // Two cells were set but one message was shown. The edits do not make the table dirty, and
    // saving is refused as well.
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages[0].startsWith(QStringLiteral("This file is already redacted.")));
    EXPECT_FALSE(Form->Dirty());
    EXPECT_FALSE(Form->SaveRedactStrings());
    EXPECT_TRUE(Cur.MyFile()->RedactPresets().isEmpty());
}

TEST_F(RedactTable, GoOnAChangedFileAsksAndNoDoesNothing)
{
    Fill({"Smith="});
    // The pairs are stored first and the flag is set by hand, so the question comes from the
    // changed file with a pair ready to apply.
    ASSERT_TRUE(Form->SaveRedactStrings());
    UI->SetDataChangedFlag(true);
    // The answer is queued before the click, because the question is asked and answered inside it.
    Prompts.Script({TPromptAnswer::No});
    QTest::mouseClick(Form->GoCancelBtn(), Qt::LeftButton);
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_EQ(Prompts.Questions[0],
              QStringLiteral("You must save the file before performing the redaction.\nSave Now?"));
    EXPECT_FALSE(Form->Running());
    EXPECT_FALSE(RedactUI->RedactionRunning());
    EXPECT_FALSE(Cur.MyFile()->Redacted());
    // A file never saved has no name for its copy: it asks the same, and
    // Yes with a save that does not happen does nothing either.
    ASSERT_TRUE(Cur.MyFile()->Filename().isEmpty());
    // With the flag off, the missing file name is the one reason left to ask.
    UI->SetDataChangedFlag(false);
    Prompts.Script({TPromptAnswer::Yes});
    QTest::mouseClick(Form->GoCancelBtn(), Qt::LeftButton);
    EXPECT_EQ(Prompts.Questions.size(), 2);
    EXPECT_FALSE(Form->Running());
    // An empty table: Go does nothing at all.
    Form->StringGrid()->clearContents();
    // Earlier questions are dropped so that the last check speaks for this click alone.
    Prompts.Questions.clear();
    QTest::mouseClick(Form->GoCancelBtn(), Qt::LeftButton);
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

} // namespace
